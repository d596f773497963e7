#pragma once

#include "generation/SongForm.h"
#include "platform/FolderItem.h"
#include "platform/Timer.h"
#include "platform/widgets/DesktopMenuBar.h"
#include "platform/widgets/DesktopWindow.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class DesktopCheckBox;
class GeminiAPI;
class GroqAPI;
class JSONItem;
class DesktopCustomButton;
class DesktopLabel;
class DesktopMenuItem;
class DesktopQuitMenuItem;
class DesktopPopupMenu;
class DesktopRectangle;
class DesktopTextArea;
class DesktopTextField;

// The program's one main window: the song form, the generation commands,
// the results area and the status line.
//
// Every object lives in the window's registry under its name (also its Qt
// objectName) in creation order, which is the stacking order. The window
// keeps no field for any of them: each accessor looks its object up by name
// at every call. Each section below names the file of this folder that
// holds it: one file per concern, named after the concern.
class winMain final : public DesktopWindow {
    Q_OBJECT

public:
    // The window's frame, its construction order, and its single instance
    // (winMain.cpp).
    winMain();
    ~winMain() override;
    Q_DISABLE_COPY_MOVE(winMain)

    // The single main window, built on the first call.
    static winMain *Instance();

    // Builds the Qt menu bar the window shows, from the program's one menu
    // bar; set once at start-up by the application, which owns that menu
    // bar. The window owns what it returns. Unset, the window has none.
    static inline std::function<QMenuBar *(winMain *window)> MenuBarSource;

    // The window's own provider-client classes (HostedClients.h).
    class _wrapper_Groq;
    class _wrapper_Gemini;

    // Construction steps; Construct() runs them, each once: the input form
    // (InputForm.cpp), then the frame-and-action controls
    // (ActionControls.cpp).
    void _CreateControls0();
    void _CreateControls1();

    // Accessors (Accessors.cpp). Each finds its object by name on every
    // call and returns it as its class, or none.
    //
    // The input form's objects, in creation order.
    DesktopRectangle *recInclude() const;
    DesktopTextArea *txtDodizoResults() const;
    DesktopLabel *lblDodizoResults() const;
    DesktopLabel *lblStatus() const;
    GroqAPI *Groq() const;
    GeminiAPI *Gemini() const;
    DesktopLabel *lblHeading() const;
    DesktopLabel *lblDodizoResults1() const;
    DesktopTextField *txtSongName() const;
    DesktopLabel *lblAuthor() const;
    DesktopTextField *txtAuthor() const;
    DesktopLabel *lblGenre() const;
    DesktopTextField *txtGenre() const;
    DesktopTextField *txtMood() const;
    DesktopLabel *lblAtmosphere() const;
    DesktopTextField *txtAtmosphere() const;
    DesktopLabel *lblTempo() const;
    DesktopTextField *txtTempo() const;
    DesktopLabel *lblBPM() const;
    DesktopLabel *lblVerseCount() const;
    DesktopTextField *txtVerseCount() const;
    DesktopLabel *lblBPM1() const;
    DesktopPopupMenu *popVocal() const;
    DesktopLabel *lblMood() const;
    DesktopLabel *lblStyle() const;
    DesktopTextArea *txtStyle() const;
    DesktopTextArea *txtTrackDescription() const;
    DesktopLabel *lblTrackDescription() const;
    DesktopCustomButton *btnSavePresets() const;
    DesktopCustomButton *btnLoadPresets() const;
    // The frame-and-action controls, in creation order.
    DesktopCustomButton *btnCopy() const;
    DesktopCustomButton *btnSave() const;
    DesktopCustomButton *btnGenerate() const;
    DesktopCustomButton *btnTagsOnly() const;
    DesktopCustomButton *btnGenre() const;
    DesktopCustomButton *btnMood() const;
    DesktopCustomButton *btnStyle() const;
    DesktopLabel *lblMinimumLines() const;
    DesktopPopupMenu *popMinimumLines() const;
    DesktopCheckBox *ckbBridge() const;
    DesktopCheckBox *ckbOutro() const;
    DesktopCheckBox *ckbChorus() const;
    DesktopCheckBox *ckbIntro() const;
    DesktopLabel *lblInclude() const;
    DesktopCheckBox *ckbPreChorus() const;
    DesktopLabel *lblPersona() const;
    DesktopTextField *txtPersona() const;
    DesktopLabel *lblDodizo() const;
    DesktopCustomButton *btnClearDodizo() const;
    DesktopCustomButton *btnGenerateMiniMax() const;
    // The items of the window's menu bar. Raise NilObjectException when the
    // window has no menu bar.
    DesktopMenuItem *HelpMenu() const;
    DesktopMenuItem *HelpLicenseAgreement() const;
    DesktopMenuItem *HelpAbout() const;
    DesktopMenuItem *UntitledSeparator0() const;
    DesktopMenuItem *HelpHowtoUseSuno() const;
    DesktopMenuItem *HelpHowtoUseAILyricMetatagsMasterGuide() const;
    DesktopMenuItem *HelpUserDocumentation() const;
    DesktopMenuItem *EditMenu() const;
    DesktopMenuItem *EditClaerAll() const;
    DesktopMenuItem *UntitledSeparator() const;
    DesktopMenuItem *EditSelectAll() const;
    DesktopMenuItem *EditSeparator2() const;
    DesktopMenuItem *EditClear() const;
    DesktopMenuItem *EditPaste() const;
    DesktopMenuItem *EditCopy() const;
    DesktopMenuItem *EditCut() const;
    DesktopMenuItem *EditSeparator1() const;
    DesktopMenuItem *EditUndo() const;
    DesktopMenuItem *FileMenu() const;
    DesktopQuitMenuItem *FileQuit() const;
    DesktopMenuItem *FileSeparatorPresets() const;
    DesktopMenuItem *FileSavePresets() const;
    DesktopMenuItem *FileLoadPresets() const;

    // The menu commands, bound to their items by name; each returns true
    // once it has run. COPY, Clear Dodizo and the picker buttons sit with
    // them (Commands.cpp).
    bool _EditClaerAll_Action();
    bool _FileLoadPresets_Action();
    bool _FileQuit_Action();
    bool _FileSavePresets_Action();
    bool _HelpAbout_Action();
    bool _HelpHowtoUseAILyricMetatagsMasterGuide_Action();
    bool _HelpHowtoUseSuno_Action();
    bool _HelpLicenseAgreement_Action();
    bool _HelpUserDocumentation_Action();
    void btnCopy_Pressed(DesktopCustomButton *sender);
    void btnClearDodizo_Pressed(DesktopCustomButton *sender);
    void btnGenre_Pressed(DesktopCustomButton *sender);
    void btnMood_Pressed(DesktopCustomButton *sender);
    void btnStyle_Pressed(DesktopCustomButton *sender);

    // The command bound to a menu item's name, or none; the Qt menu bar
    // built for this window asks it.
    MenuHandler MenuHandlerFor(const QString &itemName) const
    {
        return m_menuHandlers.Find(itemName);
    }

    // What the tempo, verse-count and style fields do as the user types or
    // clicks (InputFilters.cpp).
    void txtTempo_TextChanged(DesktopTextField *sender);
    void txtVerseCount_TextChanged(DesktopTextField *sender);
    bool txtStyle_MouseDown(DesktopTextArea *sender, int x, int y);
    // The grey text a fresh style area holds in place of a style; the style
    // picker treats it as no style at all.
    static const QString &StylePlaceholderText();

    // The generation commands and the client's events
    // (GenerationCommands.cpp, GenerationReplies.cpp, GenerationRetry.cpp).
    void btnGenerate_Pressed(DesktopCustomButton *sender);
    void btnGenerateMiniMax_Pressed(DesktopCustomButton *sender);
    void btnTagsOnly_Pressed(DesktopCustomButton *sender);
    void Groq_ErrorReceived(
        GroqAPI *sender, const QString &url, qint64 httpStatus, const QString &body);
    void Groq_ResponseReceived(GroqAPI *sender, const QString &kind, const JSONItem &replyData);

    // Preset and song files (FileCommands.cpp); the file is never none for
    // the preset ones.
    void btnSavePresets_Pressed(DesktopCustomButton *sender);
    void btnLoadPresets_Pressed(DesktopCustomButton *sender);
    void btnSave_Pressed(DesktopCustomButton *sender);
    void LoadUserSettings(bool isPreset, const FolderItem &file);
    void SaveLyricFile(const std::optional<FolderItem> &file);
    void SaveUserSettings(bool isPreset, const FolderItem &file);

    // The song form as a value (SongFormControls.cpp): the one place that
    // reads the form's controls, and the one that writes the listed fields
    // back, in the list's order.
    SongText::SongForm CurrentSongForm() const;
    void SetSongForm(const SongText::SongForm &form,
        const SongText::FormFields &fields = SongText::allFormFields());

    // Window events (StatusLine.cpp).
    void Event_Opening();
    void Event_Closing();

protected:
    // The frame (winMain.cpp) and the menu binding (Commands.cpp).
    void _Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;

private:
    // The tests reach the members below as a user's actions would.
    friend class TestMainWindow;
    friend class TestSongTextAdapters;
    friend class TestGeneration;
    friend class TestPresetCommands;
    friend class TestWindowBehaviour;
    friend class TestProgram;
    friend class TestProviderErrors;

    // The two provider clients, built and configured (HostedClients.cpp).
    void createGroqClient();
    void createGeminiClient();

    // Song text: thin adapters over generation/ (SongText). They read the
    // form through the accessors, use the generation mode mActiveFormat and
    // the structure sequence, and write back only what their names say
    // (SongTextAdapters.cpp).
    SongText::GenerationMode ActiveMode() const;
    QString BuildGroqPrompt();
    QString BuildMiniMaxPrompt();
    QString BuildTagsOnlyTemplate();
    QString LoadCompactSunoGuideText() const;
    QString ResolveTempoValue() const;
    QString ResolveVocalChoice() const;
    qint64 DetermineVerseCount() const;
    QString FormatBracketValue(const QString &label, const QString &value) const;
    void PopulateStructureSequence(qint64 verses);
    bool UserAllowsNeon() const;
    void ApplyGeneratedMetadataToInputs(const QString &text);
    bool ContinuationChunkReentersMetadata(const QString &chunk) const;
    bool ContinuationChunkRestartsDodizo(const QString &chunk) const;
    bool HasDodizoSectionStarted(const QString &text) const;
    bool HasMeaningfulDodizoContent(const QString &text) const;
    qint64 CountOccurrences(const QString &text, const QString &needle) const;
    QString DetectIncompleteResponse(const QString &text) const;
    QString ExtractDodizoSection(const QString &text) const;
    QString ExtractMetadataBlock(const QString &text) const;
    QString NormalizeFormattedResponse(const QString &text) const;
    QString NormalizeSectionTagText(const QString &text) const;
    QString ValidateDodizoSectionTags(const QString &text) const;
    QString ValidateMetadataBlock(const QString &text) const;
    QStringList DetermineMissingSections(const QString &text) const;
    qint64 FindSecondDodizoStart(const QString &dodizoSection) const;
    qint64 DodizoDividerIndex(const QString &text) const;
    qint64 DodizoDividerEndIndex(const QString &text, qint64 headingIndex) const;
    QString MetadataLineValue(const QString &text, const QString &label) const;
    QString SanitizeIncomingChunk(const QString &reply, bool isContinuation) const;

    // The generation controller: the commands' shared steps, the replies,
    // continuations and rate-limit retries of one generation
    // (GenerationCommands.cpp, GenerationReplies.cpp, GenerationRetry.cpp).
    bool EnsureActiveProviderConfigured();
    void DispatchActiveProviderRequest(const QString &prompt, bool keepMemory);
    void ClearGeneratedDodizo();
    bool GenerationInProgress() const;
    void HandleProviderResponse(
        const QString &provider, const QString &kind, const JSONItem &payload);
    void RequestContinuation(const QString &reason);
    void HandleProviderError(const QString &provider, qint64 httpStatus, const QString &body);
    double DetermineGroqRetryDelaySeconds() const;
    void ScheduleRateLimitRetry(double delaySeconds, const QString &provider);
    void HandleRateLimitRetry(Timer *sender);
    void startGeneration(const QString &format, const QString &status);

    // Status line and form lock (StatusLine.cpp).
    void SetStatus(const QString &text);
    void SetGenerationButtonsEnabled(bool enabled);

    // Commands that build a text or save a preset clear the style
    // placeholder first, so it never reaches a prompt or a file as if the
    // user had chosen it (InputFilters.cpp).
    void ClearStylePlaceholder();

    // Preset dialogs; also run by the File menu's preset commands
    // (FileCommands.cpp).
    void PromptLoadPresets();
    void PromptSavePresets();
    std::optional<FolderItem> NormalizePresetFile(const std::optional<FolderItem> &file) const;

    // Help documents and menu items by name (Commands.cpp, Accessors.cpp).
    DesktopMenuItem *menuItem(const QString &name) const;
    bool openHelpDocument(const QString &fileName) const;

    // Generation state.
    QString mAccumulatedResponse;
    QString mActiveFormat = QStringLiteral("Suno");
    qint64 mContinuationAttempts = 0;
    QString mRateLimitProvider = QStringLiteral("Groq");
    qint64 mRateLimitRetries = 0;
    // Created by the first rate-limit retry, then kept.
    std::unique_ptr<Timer> mRateLimitTimer;
    QStringList mStructureSequence;

    // The preset file loaded or saved last, and the song file saved last;
    // their folders open the next dialog of their kind.
    std::optional<FolderItem> mPresetFile;
    std::optional<FolderItem> mLyricFile;

    MenuHandlerTable m_menuHandlers;
};
