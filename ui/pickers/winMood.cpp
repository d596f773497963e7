/*
 * Builds the mood picker the same way as the genre picker. One shared PickerShape holds six mood
 * categories and the reader and writer of the main window's txtMood field, and winMood hands it to
 * PickerWindow when constructed. Two rows carry extra fields: the first names its Use button, and
 * the fifth gives its label its own span. Each Use handler sends its row's popup to UseRow, which
 * appends the selection to txtMood.
 */
#include "ui/pickers/winMood.h"

#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "platform/widgets/WindowRegistry.h"
#include "ui/controls/RequiredControl.h"
#include "ui/main_window/winMain.h"

namespace {

PickerShape makeMoodShape()
{
    PickerShape shape;
    shape.title = QStringLiteral("Brisko Dodizo - Mood");
    // Layout in pixels: the area is at 6, the first row at 108 and the buttons at 320, which is 42
    // above the 362-pixel height.
    shape.size = {685, 362};
    shape.areaLabelName = QStringLiteral("lblMood");
    shape.areaLabelCaption = QStringLiteral("Mood:");
    shape.areaName = QStringLiteral("txtMood");
    shape.areaTop = 6;
    shape.firstRowTop = 108;
    shape.buttonsTop = 320;
    // The first entry's fifth field, btnUseighEnergyIntense, is exactly the string that accessor
    // looks up, so the two change together; the other rows give no name. The fifth entry puts
    // QString() in that slot so that it can set its sixth field, the span.
    shape.categories = {
        {QStringLiteral("HighEnergyIntense"), QStringLiteral("High Energy & Intense:"),
            {"High Energy", "Intense", "Anthemic", "Aggressive", "Chaotic", "Euphoric", "Frenetic",
                "Driving", "Bombastic"},
            PickerWindow::UseHandler(&winMood::btnUseighEnergyIntense_Pressed),
            QStringLiteral("btnUseighEnergyIntense")},
        {QStringLiteral("DarkAndSerious"), QStringLiteral("Dark and Serious:"),
            {"Dark", "Serious", "Ominous", "Melancholic", "Gritty", "Visceral", "Brooding",
                "Nihilistic", "Eerie"},
            PickerWindow::UseHandler(&winMood::btnUseDarkAndSerious_Pressed)},
        {QStringLiteral("PositiveAndPlayful"), QStringLiteral("Positive and Playful:"),
            {"Positive", "Playful", "Whimsical", "Optimistic", "Groovy", "Sentimental", "Cheesy",
                "Bouncy", "Sassy"},
            PickerWindow::UseHandler(&winMood::btnUsePositiveAndPlayful_Pressed)},
        {QStringLiteral("AtmosphericAndSpatial"), QStringLiteral("Atmospheric and Spatial:"),
            {"Atmospheric", "Spatial", "Ethereal", "Cinematic", "Hypnotic", "Industrial",
                "Psychedelic", "Sparse", "Lo-fi"},
            PickerWindow::UseHandler(&winMood::btnUseAtmosphericAndSpatial_Pressed)},
        // The longest caption: its label reaches further left and still
        // ends where the others end.
        {QStringLiteral("CharacterDriven"), QStringLiteral("Character-Driven (Narrative):"),
            {"Heroic", "Villainous", "Tragic", "Mysterious", "Rebellious", "Romantic", "Humorous",
                "Snarky", "Introverted"},
            PickerWindow::UseHandler(&winMood::btnUseCharacterDriven_Pressed), QString(),
            PickerSpan {8, 183}},
        {QStringLiteral("UsefulModifiers"), QStringLiteral("Useful Modifiers:"),
            {"Slow-burn", "High-octane", "Bittersweet", "Futuristic"},
            PickerWindow::UseHandler(&winMood::btnUseUsefulModifiers_Pressed)},
    };
    // The lambdas capture nothing and take the main window per call. Unlike style, mood sets no
    // openingText.
    shape.mainField = {
        [](const winMain &main) { return REQUIRED(main, txtMood)->Text(); },
        [](winMain &main, const QString &text) { REQUIRED(main, txtMood)->SetText(text); },
    };
    return shape;
}

// Built once; every mood picker is built from it.
const PickerShape &moodShape()
{
    // Built on first call and kept until exit, because the PickerWindow base of each winMood holds
    // only a reference to it.
    static const PickerShape shape = makeMoodShape();
    return shape;
}

} // namespace

winMood::winMood()
    : PickerWindow(moodShape())
{
}

winMood::~winMood() = default;

winMood *winMood::Instance()
{
    return WindowRegistry::Instance<winMood>();
}

DesktopLabel *winMood::lblMood() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblMood"));
}

// The string must equal shape.areaName, since PickerTextArea() returns txtMood().
DesktopTextArea *winMood::txtMood() const
{
    return ControlByName<DesktopTextArea>(QStringLiteral("txtMood"));
}

// Its lookup string is not btnUse plus its row's key; it matches the name given in the shape's
// first entry.
DesktopCustomButton *winMood::btnUseighEnergyIntense() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseighEnergyIntense"));
}

DesktopPopupMenu *winMood::popHighEnergyIntense() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popHighEnergyIntense"));
}

DesktopLabel *winMood::lblHighEnergyIntense() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblHighEnergyIntense"));
}

DesktopCustomButton *winMood::btnUseDarkAndSerious() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseDarkAndSerious"));
}

DesktopPopupMenu *winMood::popDarkAndSerious() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popDarkAndSerious"));
}

DesktopLabel *winMood::lblDarkAndSerious() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblDarkAndSerious"));
}

DesktopCustomButton *winMood::btnUsePositiveAndPlayful() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUsePositiveAndPlayful"));
}

DesktopPopupMenu *winMood::popPositiveAndPlayful() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popPositiveAndPlayful"));
}

DesktopLabel *winMood::lblPositiveAndPlayful() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblPositiveAndPlayful"));
}

DesktopCustomButton *winMood::btnUseAtmosphericAndSpatial() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseAtmosphericAndSpatial"));
}

DesktopPopupMenu *winMood::popAtmosphericAndSpatial() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popAtmosphericAndSpatial"));
}

DesktopLabel *winMood::lblAtmosphericAndSpatial() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblAtmosphericAndSpatial"));
}

DesktopCustomButton *winMood::btnUseCharacterDriven() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseCharacterDriven"));
}

DesktopPopupMenu *winMood::popCharacterDriven() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popCharacterDriven"));
}

DesktopLabel *winMood::lblCharacterDriven() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblCharacterDriven"));
}

DesktopCustomButton *winMood::btnUseUsefulModifiers() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseUsefulModifiers"));
}

DesktopPopupMenu *winMood::popUsefulModifiers() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popUsefulModifiers"));
}

DesktopLabel *winMood::lblUsefulModifiers() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblUsefulModifiers"));
}

// The handler is named after the button but reads popHighEnergyIntense. The shape binds it to the
// first row.
void winMood::btnUseighEnergyIntense_Pressed(DesktopCustomButton *)
{
    UseRow(popHighEnergyIntense());
}

void winMood::btnUseDarkAndSerious_Pressed(DesktopCustomButton *)
{
    // With txtMood holding "Tragic" and Eerie selected, the text becomes "Tragic, Eerie".
    UseRow(popDarkAndSerious());
}

void winMood::btnUsePositiveAndPlayful_Pressed(DesktopCustomButton *)
{
    UseRow(popPositiveAndPlayful());
}

void winMood::btnUseAtmosphericAndSpatial_Pressed(DesktopCustomButton *)
{
    UseRow(popAtmosphericAndSpatial());
}

void winMood::btnUseCharacterDriven_Pressed(DesktopCustomButton *)
{
    UseRow(popCharacterDriven());
}

void winMood::btnUseUsefulModifiers_Pressed(DesktopCustomButton *)
{
    // Selecting Bittersweet on an empty area leaves just "Bittersweet", with no leading ", ".
    UseRow(popUsefulModifiers());
}
