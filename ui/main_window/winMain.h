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
// at every call. The construction files build the objects; each command's
// handler lives in the file of the concern it belongs to.
class winMain final : public DesktopWindow {
    Q_OBJECT

public:
    winMain();
    ~winMain() override;
    Q_DISABLE_COPY_MOVE(winMain)

    // The single main window, built on the first call.
    static winMain *Instance();

    // Builds the Qt menu bar the window shows, from the program's one menu
    // bar; set once at start-up by the application, which owns that menu
    // bar. The window owns what it returns. Unset, the window has none.
    static inline std::function<QMenuBar *(winMain *window)> MenuBarSource;

    // The items of the window's menu bar, each found by its name on every
    // call. Raise NilObjectException when the window has no menu bar.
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
    // once it has run.
    bool _EditClaerAll_Action();
    bool _FileLoadPresets_Action();
    bool _FileQuit_Action();
    bool _FileSavePresets_Action();
    bool _HelpAbout_Action();
    bool _HelpHowtoUseAILyricMetatagsMasterGuide_Action();
    bool _HelpHowtoUseSuno_Action();
    bool _HelpLicenseAgreement_Action();
    bool _HelpUserDocumentation_Action();

    // The command bound to a menu item's name, or none; the Qt menu bar
    // built for this window asks it.
    MenuHandler MenuHandlerFor(const QString &itemName) const
    {
        return m_menuHandlers.Find(itemName);
    }

    // The window's own provider-client classes (HostedClients.h).
    class _wrapper_Groq;
    class _wrapper_Gemini;

    // Construction steps; Construct() runs them, each once.
    void _CreateControls0();
    void _CreateControls1();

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

    // Control event handlers, hooked up as each control is built.
    void Groq_ErrorReceived(
        GroqAPI *sender, const QString &url, qint64 httpStatus, const QString &body);
    void Groq_ResponseReceived(GroqAPI *sender, const QString &kind, const JSONItem &replyData);
    void txtTempo_TextChanged(DesktopTextField *sender);
    void txtVerseCount_TextChanged(DesktopTextField *sender);
    bool txtStyle_MouseDown(DesktopTextArea *sender, int x, int y);
    void btnSavePresets_Pressed(DesktopCustomButton *sender);
    void btnLoadPresets_Pressed(DesktopCustomButton *sender);
    void btnCopy_Pressed(DesktopCustomButton *sender);
    void btnSave_Pressed(DesktopCustomButton *sender);
    void btnGenerate_Pressed(DesktopCustomButton *sender);
    void btnTagsOnly_Pressed(DesktopCustomButton *sender);
    void btnGenre_Pressed(DesktopCustomButton *sender);
    void btnMood_Pressed(DesktopCustomButton *sender);
    void btnStyle_Pressed(DesktopCustomButton *sender);
    void btnClearDodizo_Pressed(DesktopCustomButton *sender);
    void btnGenerateMiniMax_Pressed(DesktopCustomButton *sender);

    // Window events.
    void Event_Opening();
    void Event_Closing();

    // Preset and song files (the file is never none for the preset ones).
    void LoadUserSettings(bool isPreset, const FolderItem &file);
    void SaveLyricFile(const std::optional<FolderItem> &file);
    void SaveUserSettings(bool isPreset, const FolderItem &file);

protected:
    void _Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;

private:
    friend class TestMainWindow;
    friend class TestSongTextAdapters;
    friend class TestGeneration;
    friend class TestPresetCommands;

    void createGroqClient();
    void createGeminiClient();

    // Song text: thin adapters over generation/ (SongText), in the Parts'
    // names. They read the form through the accessors, use the generation
    // mode mActiveFormat and the structure sequence, and write back only
    // what their names say (SongTextAdapters.cpp).
    SongText::SongForm CurrentSongForm() const;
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

    // Status line and form lock.
    void SetStatus(const QString &text);
    void SetGenerationButtonsEnabled(bool enabled);

    // The grey text a fresh style area holds in place of a style. Commands
    // that build a text or save a preset clear it first, so it never
    // reaches a prompt or a file as if the user had chosen it.
    static const QString &StylePlaceholderText();
    void ClearStylePlaceholder();

    // Preset dialogs; also run by the File menu's preset commands.
    void PromptLoadPresets();
    void PromptSavePresets();
    std::optional<FolderItem> NormalizePresetFile(const std::optional<FolderItem> &file) const;

    // Generation state.
    QString mAccumulatedResponse;
    QString mActiveFormat = QStringLiteral("Suno");
    qint64 mContinuationAttempts = 0;
    QString mRateLimitProvider = QStringLiteral("Groq");
    qint64 mRateLimitRetries = 0;
    // Created by the first rate-limit retry, then kept.
    std::unique_ptr<Timer> mRateLimitTimer;
    QStringList mStructureSequence;

public:
    // The preset file loaded or saved last, and the song file saved last;
    // their folders open the next dialog of their kind.
    std::optional<FolderItem> mPresetFile;
    std::optional<FolderItem> mLyricFile;

private:
    friend class TestWindowBehaviour;
    friend class TestProgram;

    DesktopMenuItem *menuItem(const QString &name) const;
    bool openHelpDocument(const QString &fileName) const;

    MenuHandlerTable m_menuHandlers;
};
