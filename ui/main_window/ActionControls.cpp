/*
 * Builds the second group of winMain's controls. Each control is created through a ControlBuilding
 * helper or through sectionBox, placed, and registered by name. Its initial value comes from
 * SongText::openingForm, the same form that Clear All resets to. A button gets its Pressed handler
 * assigned only after it is fully built, so no handler runs while the window is being set up.
 */
#include "ui/main_window/winMain.h"

#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextField.h"
#include "ui/controls/ButtonStyles.h"
#include "ui/controls/ControlBuilding.h"

using namespace ControlBuilding;

namespace {

// The section check boxes, in the system font.
void sectionBox(
    winMain *window, const QString &name, const Place &where, const QString &caption, bool checked)
{
    // The box is created and registered the same way the ControlBuilding helpers do it, so the
    // accessors can find it by name.
    auto *box = new DesktopCheckBox(window->ContentArea());
    window->AddControl(name, box);
    place(box, where);
    useFont(box, QStringLiteral("System"), 14, true);
    box->SetCaption(caption);
    // The bool from the form picks one of the two visual states, so a box built here never starts
    // in any other state.
    box->SetVisualState(checked ? DesktopCheckBox::VisualStates::Checked
                                : DesktopCheckBox::VisualStates::Unchecked);
}

} // namespace

// The command buttons, the picker buttons, the section check boxes with the
// minimum-lines popup, and the persona field; all lie above the input form.
void winMain::_CreateControls1()
{
    // The opening form is read once, so every box and field below starts from the same values.
    const SongText::SongForm opening = SongText::openingForm();

    // A Place reads as left, top, width, height, anchors and tab index; Right | Bottom keeps these
    // buttons at the window's lower right. From left to right the bottom row is TAGS ONLY (481 to
    // 577), Generate Suno (588 to 708), Generate MiniMax (720 to 854), COPY (866 to 946) and SAVE
    // (958 to 1038), each 11 or 12 apart.
    button(this, QStringLiteral("btnCopy"), {866, 650, 80, 22, Right | Bottom, 32},
        QStringLiteral("COPY"), ButtonStyle::Orange)
        ->Pressed = [this](DesktopCustomButton *sender) {
        btnCopy_Pressed(sender);
    };
    button(this, QStringLiteral("btnSave"), {958, 650, 80, 22, Right | Bottom, 33},
        QStringLiteral("SAVE"), ButtonStyle::Orange)
        ->Pressed = [this](DesktopCustomButton *sender) {
        btnSave_Pressed(sender);
    };
    button(this, QStringLiteral("btnGenerate"), {588, 650, 120, 22, Right | Bottom, 35},
        QStringLiteral("Generate Suno"), ButtonStyle::Green)
        ->Pressed = [this](DesktopCustomButton *sender) {
        btnGenerate_Pressed(sender);
    };
    button(this, QStringLiteral("btnTagsOnly"), {481, 650, 96, 22, Right | Bottom, 34},
        QStringLiteral("TAGS ONLY"), ButtonStyle::Yellow)
        ->Pressed = [this](DesktopCustomButton *sender) {
        btnTagsOnly_Pressed(sender);
    };

    const QString bullets = QStringLiteral("\u2022\u2022\u2022");
    button(this, QStringLiteral("btnGenre"), {462, 74, 42, 22, Left | Top, 35}, bullets,
        ButtonStyle::Pale)
        ->Pressed = [this](DesktopCustomButton *sender) {
        btnGenre_Pressed(sender);
    };
    button(this, QStringLiteral("btnMood"), {462, 140, 42, 22, Left | Top, 36}, bullets,
        ButtonStyle::Pale)
        ->Pressed = [this](DesktopCustomButton *sender) {
        btnMood_Pressed(sender);
    };
    // btnStyle, at 996, is anchored Top | Right so it follows the right edge, while btnGenre and
    // btnMood, at 462, stay with the left edge.
    button(this, QStringLiteral("btnStyle"), {996, 126, 42, 22, Top | Right, 37}, bullets,
        ButtonStyle::Pale)
        ->Pressed = [this](DesktopCustomButton *sender) {
        btnStyle_Pressed(sender);
    };

    label(this, QStringLiteral("lblMinimumLines"), {235, 210, 162, 20, Left | Top, 38},
        QStringLiteral("Minimum Line per verse:"), TextAlignments::Right);
    // Unlike popupMenu, this popup takes its rows as a single initial value joined with \r\n, not
    // row by row.
    auto *minimumLines = new DesktopPopupMenu(ContentArea());
    AddControl(QStringLiteral("popMinimumLines"), minimumLines);
    place(minimumLines, {402, 211, 48, 22, Left | Top, 39});
    useFont(minimumLines, QStringLiteral("Calibri"), 13, false);
    // The tooltip is set after place, which would otherwise clear it.
    minimumLines->SetTooltip(
        QStringLiteral("This is the minimum number of line you would like in each of the verses"));
    // Row text is the row index plus two: row 6 shows "8".
    minimumLines->SetInitialValue(SongText::minimumLinesRows().join(QStringLiteral("\r\n")));
    // The selection is set after the rows exist; the form's index is narrowed to int here.
    minimumLines->SetSelectedRowIndex(static_cast<int>(opening.popMinimumLinesSelectedRowIndex));

    sectionBox(this, QStringLiteral("ckbBridge"), {844, 200, 74, 20, Left | Top, 41},
        QStringLiteral("Bridge"), opening.ckbBridge);
    sectionBox(this, QStringLiteral("ckbOutro"), {930, 200, 74, 20, Left | Top, 42},
        QStringLiteral("Outro"), opening.ckbOutro);
    sectionBox(this, QStringLiteral("ckbChorus"), {641, 200, 78, 20, Left | Top, 43},
        QStringLiteral("Chorus"), opening.ckbChorus);
    sectionBox(this, QStringLiteral("ckbIntro"), {556, 200, 78, 20, Left | Top, 44},
        QStringLiteral("Intro"), opening.ckbIntro);
    label(this, QStringLiteral("lblInclude"), {481, 198, 52, 20, Left | Top, 45},
        QStringLiteral("Include:"), TextAlignments::Right);
    // Pre-Chorus takes tab index 40, between the minimum-lines popup at 39 and Bridge at 41,
    // although it is created after Include.
    sectionBox(this, QStringLiteral("ckbPreChorus"), {726, 200, 100, 20, Left | Top, 40},
        QStringLiteral("Pre-Chorus"), opening.ckbPreChorus);

    label(this, QStringLiteral("lblPersona"), {9, 174, 83, 20, Left | Top, 47},
        QStringLiteral("Persona:"), TextAlignments::Right);
    textField(this, QStringLiteral("txtPersona"), {95, 174, 364, 22, Left | Top, 48},
        opening.txtPersona,
        QStringLiteral("Leave blank if you don't want a persona specified\r\n"));
    label(this, QStringLiteral("lblDodizo"), {9, 383, 116, 20, Left | Top, 49},
        QStringLiteral("Dodizo"), TextAlignments::Default);

    // Clear Dodizo is anchored Top | Right and spans 921 to 1018, on the same row as the Dodizo
    // label at 9, 383.
    button(this, QStringLiteral("btnClearDodizo"), {921, 381, 97, 22, Top | Right, 50},
        QStringLiteral("Clear Dodizo"), ButtonStyle::Pale)
        ->Pressed = [this](DesktopCustomButton *sender) {
        btnClearDodizo_Pressed(sender);
    };
    button(this, QStringLiteral("btnGenerateMiniMax"), {720, 650, 134, 22, Right | Bottom, 51},
        QStringLiteral("Generate MiniMax"), ButtonStyle::Green)
        ->Pressed = [this](DesktopCustomButton *sender) {
        btnGenerateMiniMax_Pressed(sender);
    };
}
