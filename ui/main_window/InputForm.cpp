/*
 * Builds the first batch of the main window's controls in a fixed order and attaches the tempo,
 * verse count, style and preset handlers through lambdas, which are the only way those handler
 * methods are reached. Every field takes its starting text from one SongText::openingForm value,
 * so the form opens filled in rather than empty. The status line exists before the provider
 * clients are created, and the clients exist before the song form.
 */
#include "ui/main_window/winMain.h"

#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopRectangle.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "ui/controls/ButtonStyles.h"
#include "ui/controls/ControlBuilding.h"

using namespace ControlBuilding;

// The input form: the section frame, the results area and the status line
// first, then the provider clients, the song form and the preset buttons.
void winMain::_CreateControls0()
{
    // Read once and copied into each field below, so what the form starts with is changed in
    // openingForm, not here.
    const SongText::SongForm opening = SongText::openingForm();

    // Built directly on the content area and then registered under "recInclude", so it can be
    // found by name like the controls the helpers create.
    auto *frame = new DesktopRectangle(ContentArea());
    AddControl(QStringLiteral("recInclude"), frame);
    frame->SetBorderColor(Qt::black);
    frame->SetFillColor(QColor(0xE9, 0xE9, 0xE9));
    place(frame, {538, 191, 480, 37, Left | Top, 46});
    frame->SetBorderThickness(2.0);
    frame->SetCornerSize(30.0);

    // Starts empty; the generation commands write the merged reply here, and ClearGeneratedDodizo
    // empties it again.
    textArea(this, QStringLiteral("txtDodizoResults"),
        {9, 405, 1029, 233, Left | Right | Bottom, 0}, Qt::black, 14, QString());

    // Covered by the track description, which is created later and lies
    // above it; the caption the user sees is lblDodizo.
    label(this, QStringLiteral("lblDodizoResults"), {9, 351, 100, 20, Left | Top, 1},
        QStringLiteral("Dodizo Results"), TextAlignments::Default);

    // DisableAllControls matches this name without regard to case and leaves it enabled, so status
    // messages stay readable while the form is locked; under another name the lock would disable
    // it too.
    auto *status =
        label(this, QStringLiteral("lblStatus"), {9, 650, 460, 20, Left | Right | Bottom, 2},
            QStringLiteral("Status"), TextAlignments::Left);
    status->SetBold(false);
    status->SetUnderline(true);

    // Groq() and every generation command reach the client registered under "Groq" here, so it
    // must exist before any command can run.
    createGroqClient();
    createGeminiClient();

    auto *heading = label(this, QStringLiteral("lblHeading"), {9, 9, 358, 28, Left | Top, 5},
        QStringLiteral("Rorad Uzavozu"), TextAlignments::Default);
    heading->SetFontSize(24);

    label(this, QStringLiteral("lblDodizoResults1"), {9, 42, 83, 20, Left | Top, 6},
        QStringLiteral("Song Name:"), TextAlignments::Right);
    textField(this, QStringLiteral("txtSongName"), {95, 42, 364, 22, Left | Top, 7},
        opening.txtSongName, QStringLiteral("Enter your song name here"));
    label(this, QStringLiteral("lblAuthor"), {540, 42, 83, 20, Top | Right, 8},
        QStringLiteral("Author:"), TextAlignments::Right);
    textField(this, QStringLiteral("txtAuthor"), {626, 42, 364, 22, Top | Right, 9},
        opening.txtAuthor, QStringLiteral("Enter your name here"));
    label(this, QStringLiteral("lblGenre"), {9, 74, 83, 20, Left | Top, 10},
        QStringLiteral("Genre:"), TextAlignments::Right);
    textField(this, QStringLiteral("txtGenre"), {95, 74, 364, 22, Left | Top, 11}, opening.txtGenre,
        QStringLiteral("Enter your songs genre(s). Seperate them with commas."));
    textField(this, QStringLiteral("txtMood"), {95, 140, 364, 22, Left | Top, 13}, opening.txtMood,
        QStringLiteral("Enter your songs mood. ie. whimsical/mischievous"));
    label(this, QStringLiteral("lblAtmosphere"), {9, 106, 83, 20, Left | Top, 14},
        QStringLiteral("Atmosphere:"), TextAlignments::Right);
    textField(this, QStringLiteral("txtAtmosphere"), {95, 106, 364, 22, Left | Top, 15},
        opening.txtAtmosphere,
        QStringLiteral("Enter your songs atmosphere. ie. Whimsical Tavern Pop\r\n"));

    label(this, QStringLiteral("lblTempo"), {540, 75, 83, 20, Top | Right, 16},
        QStringLiteral("Tempo:"), TextAlignments::Right);
    auto *tempo = textField(this, QStringLiteral("txtTempo"), {626, 75, 45, 22, Top | Right, 17},
        opening.txtTempo, QString());
    // Attached after textField has already written the opening tempo, so that starting text does
    // not pass through keepDigitsOnly; every later keystroke and SetText does.
    tempo->TextChanged = [this](DesktopTextField *sender) {
        txtTempo_TextChanged(sender);
    };
    label(this, QStringLiteral("lblBPM"), {675, 75, 39, 20, Top | Right, 18}, QStringLiteral("BPM"),
        TextAlignments::Left);
    label(this, QStringLiteral("lblVerseCount"), {720, 75, 60, 20, Top | Right, 19},
        QStringLiteral("Verses:"), TextAlignments::Right);
    // "2" is only the hint shown while the field is empty. Once the handler runs, an empty field
    // reads as 0 and is rewritten to "1", so the hint shows only before any edit.
    auto *verses = textField(this, QStringLiteral("txtVerseCount"),
        {786, 75, 40, 22, Top | Right, 19}, opening.txtVerseCount, QStringLiteral("2"));
    verses->SetTooltip(
        QStringLiteral("Verse count can not be less than 1 or greater than 4. The verse "
                       "count does not include choruses, intros, or the outro."));
    // Clamps the count to 1..4 after stripping non-digits: typing "7" leaves "4", "0" leaves "1",
    // and "a3" leaves "3".
    verses->TextChanged = [this](DesktopTextField *sender) {
        txtVerseCount_TextChanged(sender);
    };
    label(this, QStringLiteral("lblBPM1"), {833, 75, 50, 20, Top | Right, 19},
        QStringLiteral("Vocals:"), TextAlignments::Right);

    // The rows are loaded as one CRLF-joined initial value before the selection is set, so the
    // opening index refers to a row that already exists.
    auto *vocals = new DesktopPopupMenu(ContentArea());
    AddControl(QStringLiteral("popVocal"), vocals);
    place(vocals, {888, 75, 102, 22, Top | Right, 20});
    useFont(vocals, QStringLiteral("Calibri"), 13, false);
    vocals->SetInitialValue(SongText::vocalRows().join(QStringLiteral("\r\n")));
    vocals->SetSelectedRowIndex(static_cast<int>(opening.popVocalSelectedRowIndex));

    label(this, QStringLiteral("lblMood"), {9, 140, 83, 20, Left | Top, 12},
        QStringLiteral("Mood:"), TextAlignments::Right);
    label(this, QStringLiteral("lblStyle"), {540, 107, 83, 20, Top | Right, 23},
        QStringLiteral("Style:"), TextAlignments::Right);
    // The grey style text is the field's real text, not a hint: it marks a
    // style the user has not filled in.
    auto *style = textArea(this, QStringLiteral("txtStyle"), {626, 107, 364, 65, Top | Right, 24},
        QColor(0x55, 0x55, 0x55), 13, opening.txtStyle);
    // A click clears the grey placeholder through ClearStylePlaceholder and turns the text black,
    // so the user types into an empty area.
    style->MouseDown = [this](DesktopTextArea *sender, int x, int y) {
        return txtStyle_MouseDown(sender, x, y);
    };
    textArea(this, QStringLiteral("txtTrackDescription"),
        {9, 252, 1029, 119, Left | Top | Right, 25}, Qt::black, 14, opening.txtTrackDescription);
    label(this, QStringLiteral("lblTrackDescription"), {9, 230, 116, 20, Left | Top, 26},
        QStringLiteral("Track Description"), TextAlignments::Default);

    // Each preset button forwards its press to the matching winMain handler.
    auto *savePresets = button(this, QStringLiteral("btnSavePresets"),
        {768, 7, 102, 22, Top | Right, 30}, QStringLiteral("SAVE PRESETS"), ButtonStyle::Orange);
    savePresets->Pressed = [this](DesktopCustomButton *sender) {
        btnSavePresets_Pressed(sender);
    };
    auto *loadPresets = button(this, QStringLiteral("btnLoadPresets"),
        {882, 7, 102, 22, Top | Right, 31}, QStringLiteral("LOAD PRESETS"), ButtonStyle::Orange);
    loadPresets->Pressed = [this](DesktopCustomButton *sender) {
        btnLoadPresets_Pressed(sender);
    };
}
