/*
 * Builds the genre picker from one shared PickerShape that lists seven genre categories and holds
 * the reader and writer of the main window's txtGenre field. The constructor hands that shape to
 * PickerWindow, which shows what it describes. The accessors find the created controls again by
 * name. Each Use handler passes its own row's popup to UseRow, so a press appends that popup's
 * selected genre to txtGenre.
 */
#include "ui/pickers/winGenre.h"

#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "platform/widgets/WindowRegistry.h"
#include "ui/controls/RequiredControl.h"
#include "ui/main_window/winMain.h"

namespace {

// Called only through genreShape, so it runs once. Any change here reaches every genre picker
// opened after that.
PickerShape makeGenreShape()
{
    PickerShape shape;
    shape.title = QStringLiteral("Brisko Dodizo - Genre Helper");
    // Vertical layout in pixels: the text area is at 8, the first row at 110 (102 below the area)
    // and CANCEL/SAVE at 360, which is 42 above the 402-pixel height. Mood and style keep the same
    // 102 and 42 gaps, so changing the rows means moving size and buttonsTop together.
    shape.size = {685, 402};
    shape.areaLabelName = QStringLiteral("lblGenre");
    shape.areaLabelCaption = QStringLiteral("Genre:");
    // Must equal the string txtGenre() looks up, because PickerTextArea() returns txtGenre() and
    // every opening copy, Use and SAVE goes through that area.
    shape.areaName = QStringLiteral("txtGenre");
    shape.areaTop = 8;
    shape.firstRowTop = 110;
    shape.buttonsTop = 360;
    // Each entry is key, caption, rows and Use handler. The accessors below spell out btnUse, pop
    // and lbl plus the key (RockMetal gives btnUseRockMetal, popRockMetal, lblRockMetal), so
    // renaming a key means renaming those three strings. Pairing a row with another row's handler
    // would make its Use button read the other popup.
    shape.categories = {
        {QStringLiteral("RockMetal"), QStringLiteral("Rock, Metal:"),
            {"Rock", "Metal", "Classic Rock", "Alternative Rock", "Pop Punk", "Glam Metal",
                "Hair Metal", "Heavy Metal", "Shoegaze", "Math Rock", "Symphonic Metal",
                "Folk Metal", "Industrial", "Rockabilly"},
            PickerWindow::UseHandler(&winGenre::btnUseRockMetal_Pressed)},
        {QStringLiteral("ElectronicDance"), QStringLiteral("Electronic & Dance (EDM):"),
            {"Electronic", "Dance", "Synthwave", "Retrowave", "House", "Techno", "Dubstep",
                "Drum & Bass (DnB)", "Chiptune", "8-Bit", "Trance", "IDM", "Hardstyle"},
            PickerWindow::UseHandler(&winGenre::btnUseElectronicDance_Pressed)},
        {QStringLiteral("PopRnBSoul"), QStringLiteral("Pop, RnB, Soul:"),
            {"Pop", "R&B", "Soul", "Synth-Pop", "Hyperpop", "City Pop", "Neo-Soul", "Bubblegum Pop",
                "Art Pop", "Motown", "Bedroom Pop"},
            PickerWindow::UseHandler(&winGenre::btnUsePopRnBSoul_Pressed)},
        {QStringLiteral("HipHopRap"), QStringLiteral("Hip-Hop and Rap:"),
            {"Hip-Hop", "Rap", "Boom Bap", "Trap", "Lo-Fi Hip Hop", "Grime", "Drill", "Old School"},
            PickerWindow::UseHandler(&winGenre::btnUseHipHopRap_Pressed)},
        {QStringLiteral("CountryFolkAmericana"), QStringLiteral("Country, Folk, Americana:"),
            {"Country", "Folk", "Bluegrass", "Outlaw Country", "Americana", "Indie Folk",
                "Sea Shanties", "Western Swing"},
            PickerWindow::UseHandler(&winGenre::btnUseCountryFolkAmericana_Pressed)},
        {QStringLiteral("JazzBlues"), QStringLiteral("Jazz and Blues:"),
            {"Jazz", "Blues", "Bebop", "Swing", "Big Band", "Electro Swing", "Delta Blues",
                "Fusion", "Smooth Jazz"},
            PickerWindow::UseHandler(&winGenre::btnUseJazzBlues_Pressed)},
        {QStringLiteral("AtmosphericSoundtrack"), QStringLiteral("Atmospheric & Soundtrack:"),
            {"Atmospheric", "Soundtrack", "Ambient", "Dungeon Synth", "Epic", "Cinematic",
                "Dark Cabaret", "Gregorian Chant"},
            PickerWindow::UseHandler(&winGenre::btnUseAtmosphericSoundtrack_Pressed)},
    };
    // Neither lambda captures anything. Each works on whichever winMain it is passed: the first
    // reads the genre field, the second writes the given text into it.
    shape.mainField = {
        [](const winMain &main) { return REQUIRED(main, txtGenre)->Text(); },
        [](winMain &main, const QString &text) { REQUIRED(main, txtGenre)->SetText(text); },
    };
    return shape;
}

// Built once; every genre picker is built from it.
const PickerShape &genreShape()
{
    // A function-local static is built once on first call and lives until program exit.
    // PickerWindow keeps only a reference to its shape, so a temporary here would leave each
    // picker referring to a destroyed object.
    static const PickerShape shape = makeGenreShape();
    return shape;
}

} // namespace

winGenre::winGenre()
    : PickerWindow(genreShape())
{
}

winGenre::~winGenre() = default;

winGenre *winGenre::Instance()
{
    return WindowRegistry::Instance<winGenre>();
}

// Each lookup string, not the C++ name, is what must match the created control, and a mismatch
// between them still compiles.
DesktopLabel *winGenre::lblGenre() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblGenre"));
}

DesktopTextArea *winGenre::txtGenre() const
{
    return ControlByName<DesktopTextArea>(QStringLiteral("txtGenre"));
}

DesktopCustomButton *winGenre::btnUseRockMetal() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseRockMetal"));
}

DesktopPopupMenu *winGenre::popRockMetal() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popRockMetal"));
}

DesktopLabel *winGenre::lblRockMetal() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblRockMetal"));
}

DesktopCustomButton *winGenre::btnUseElectronicDance() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseElectronicDance"));
}

DesktopPopupMenu *winGenre::popElectronicDance() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popElectronicDance"));
}

DesktopLabel *winGenre::lblElectronicDance() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblElectronicDance"));
}

DesktopCustomButton *winGenre::btnUsePopRnBSoul() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUsePopRnBSoul"));
}

DesktopPopupMenu *winGenre::popPopRnBSoul() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popPopRnBSoul"));
}

DesktopLabel *winGenre::lblPopRnBSoul() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblPopRnBSoul"));
}

DesktopCustomButton *winGenre::btnUseHipHopRap() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseHipHopRap"));
}

DesktopPopupMenu *winGenre::popHipHopRap() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popHipHopRap"));
}

DesktopLabel *winGenre::lblHipHopRap() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblHipHopRap"));
}

DesktopCustomButton *winGenre::btnUseCountryFolkAmericana() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseCountryFolkAmericana"));
}

DesktopPopupMenu *winGenre::popCountryFolkAmericana() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popCountryFolkAmericana"));
}

DesktopLabel *winGenre::lblCountryFolkAmericana() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblCountryFolkAmericana"));
}

DesktopCustomButton *winGenre::btnUseJazzBlues() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseJazzBlues"));
}

DesktopPopupMenu *winGenre::popJazzBlues() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popJazzBlues"));
}

DesktopLabel *winGenre::lblJazzBlues() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblJazzBlues"));
}

DesktopCustomButton *winGenre::btnUseAtmosphericSoundtrack() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseAtmosphericSoundtrack"));
}

DesktopPopupMenu *winGenre::popAtmosphericSoundtrack() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popAtmosphericSoundtrack"));
}

DesktopLabel *winGenre::lblAtmosphericSoundtrack() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblAtmosphericSoundtrack"));
}

// The sender is ignored and the popup is fixed per handler. UseHandler's dynamic_cast turns the
// PickerWindow back into a winGenre before this member is called.
void winGenre::btnUseRockMetal_Pressed(DesktopCustomButton *)
{
    // With txtGenre holding "Jazz" and Metal selected, the text becomes "Jazz, Metal"; if txtGenre
    // is empty, it becomes just "Metal".
    UseRow(popRockMetal());
}

void winGenre::btnUseElectronicDance_Pressed(DesktopCustomButton *)
{
    UseRow(popElectronicDance());
}

void winGenre::btnUsePopRnBSoul_Pressed(DesktopCustomButton *)
{
    UseRow(popPopRnBSoul());
}

void winGenre::btnUseHipHopRap_Pressed(DesktopCustomButton *)
{
    UseRow(popHipHopRap());
}

void winGenre::btnUseCountryFolkAmericana_Pressed(DesktopCustomButton *)
{
    UseRow(popCountryFolkAmericana());
}

void winGenre::btnUseJazzBlues_Pressed(DesktopCustomButton *)
{
    UseRow(popJazzBlues());
}

void winGenre::btnUseAtmosphericSoundtrack_Pressed(DesktopCustomButton *)
{
    // Pressing Use twice with Epic selected appends it twice, giving "Epic, Epic".
    UseRow(popAtmosphericSoundtrack());
}
