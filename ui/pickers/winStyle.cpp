/*
 * Builds the style picker from one shared PickerShape. The shape holds five categories of style
 * terms, the reader and writer of the main window's txtStyle area, and an opening filter that
 * treats the area's placeholder as no style. winStyle passes the shape to PickerWindow when
 * constructed, and the accessors find the created controls by name. Each Use handler hands its
 * row's popup to UseRow to append the selection. Of the three pickers, only this one sets
 * openingText.
 */
#include "ui/pickers/winStyle.h"

#include "platform/Text.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/WindowRegistry.h"
#include "ui/controls/RequiredControl.h"
#include "ui/main_window/winMain.h"

namespace {

// A main area that still shows the placeholder holds no style yet. The
// placeholder is compared whole, in any letter case and untrimmed: with a
// blank or a line end added it is the user's own text and is kept.
QString openingText(const QString &mainText)
{
    // An empty result makes the first Use append without a leading ", ". With the placeholder
    // showing and Swing selected, the text becomes "Swing", not the placeholder followed by ",
    // Swing". StylePlaceholderText() is asked afresh on every call.
    return Text::equalsCI(mainText, winMain::StylePlaceholderText()) ? QString() : mainText;
}

PickerShape makeStyleShape()
{
    PickerShape shape;
    shape.title = QStringLiteral("Brisko Dodizo - Style Heelper");
    // Layout in pixels: the area is at 6, the first row at 108 and the buttons at 288, which is 42
    // above the 330-pixel height.
    shape.size = {685, 330};
    shape.areaLabelName = QStringLiteral("lblStyle");
    shape.areaLabelCaption = QStringLiteral("Style:");
    shape.areaName = QStringLiteral("txtStyle");
    shape.areaTop = 6;
    shape.firstRowTop = 108;
    shape.buttonsTop = 288;
    // The first entry's fifth field names its Use button btnUseiVocalStylesAndDelivery, the same
    // string its accessor looks up, so the two change together. The other rows give no name.
    shape.categories = {
        {QStringLiteral("VocalStylesAndDelivery"), QStringLiteral("Vocal Styles and Delivery:"),
            {"A Cappella", "Choral / Choir", "Barbershop", "Scream / Growl", "Spoken Word",
                "Rap / Flow", "Falsetto", "Operatic", "Gang Vocals", "Autotuned",
                "Duet- Male/Female", "Duet- Male/Male", "Duet- Female/Female"},
            PickerWindow::UseHandler(&winStyle::btnUseiVocalStylesAndDelivery_Pressed),
            QStringLiteral("btnUseiVocalStylesAndDelivery")},
        {QStringLiteral("InstrumentalArrangement"), QStringLiteral("Instrumental Arrangement:"),
            {"Acoustic / Unplugged", "Orchestral / Symphonic", "Minimalist", "Maximalist",
                "Big Band", "Power Trio", "Piano Ballad", "Synth-Heavy"},
            PickerWindow::UseHandler(&winStyle::btnUseInstrumentalArrangement_Pressed)},
        {QStringLiteral("AestheticsAndEras"), QStringLiteral("Aesthetics and Eras:"),
            {"Hi-Fi (High Fidelity)", "Lo-Fi (Low Fidelity)", "8-Bit / Chiptune", "VHS / Vaporwave",
                "Live Recording", "Studio Polished", "Reverb-Heavy", "Distorted / Fuzz"},
            PickerWindow::UseHandler(&winStyle::btnUseAestheticsAndEras_Pressed)},
        {QStringLiteral("RhythmAndGroove"), QStringLiteral("Rhythm and Groove:"),
            {"Up-tempo / Fast", "Downtempo / Slow", "Half-time", "Double-time", "Swing",
                "Four-on-the-Floor", "Breakbeat"},
            PickerWindow::UseHandler(&winStyle::btnUseRhythmAndGroove_Pressed)},
        {QStringLiteral("FantasyAndRPG"), QStringLiteral("Fantasy and RPG:"),
            {"Bardic", "Bardcore", "Tavern Music", "Battle Hymn", "Dungeon Synth", "Ethereal Elven",
                "Tribal"},
            PickerWindow::UseHandler(&winStyle::btnUseFantasyAndRPG_Pressed)},
    };
    // The text alone: a style saved while the placeholder's grey is in
    // force stays grey, as any text the area is given by code.
    shape.mainField = {
        [](const winMain &main) { return REQUIRED(main, txtStyle)->Text(); },
        [](winMain &main, const QString &text) { REQUIRED(main, txtStyle)->SetText(text); },
    };
    // SAVE still writes the area back as it stands. Opening over the placeholder and pressing SAVE
    // without any Use therefore writes an empty string over it.
    shape.openingText = openingText;
    return shape;
}

// Built once; every style picker is built from it.
const PickerShape &styleShape()
{
    // Kept until exit, because the PickerWindow base of each winStyle holds only a reference to
    // it.
    static const PickerShape shape = makeStyleShape();
    return shape;
}

} // namespace

winStyle::winStyle()
    : PickerWindow(styleShape())
{
}

winStyle::~winStyle() = default;

winStyle *winStyle::Instance()
{
    return WindowRegistry::Instance<winStyle>();
}

DesktopLabel *winStyle::lblStyle() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblStyle"));
}

// The string must equal shape.areaName, since PickerTextArea() returns txtStyle().
DesktopTextArea *winStyle::txtStyle() const
{
    return ControlByName<DesktopTextArea>(QStringLiteral("txtStyle"));
}

// Its lookup string matches the name set in the shape's first entry, not btnUse plus the key
// VocalStylesAndDelivery.
DesktopCustomButton *winStyle::btnUseiVocalStylesAndDelivery() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseiVocalStylesAndDelivery"));
}

DesktopPopupMenu *winStyle::popVocalStylesAndDelivery() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popVocalStylesAndDelivery"));
}

DesktopLabel *winStyle::lblVocalStylesAndDelivery() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblVocalStylesAndDelivery"));
}

DesktopCustomButton *winStyle::btnUseInstrumentalArrangement() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseInstrumentalArrangement"));
}

DesktopPopupMenu *winStyle::popInstrumentalArrangement() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popInstrumentalArrangement"));
}

DesktopLabel *winStyle::lblInstrumentalArrangement() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblInstrumentalArrangement"));
}

DesktopCustomButton *winStyle::btnUseAestheticsAndEras() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseAestheticsAndEras"));
}

DesktopPopupMenu *winStyle::popAestheticsAndEras() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popAestheticsAndEras"));
}

DesktopLabel *winStyle::lblAestheticsAndEras() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblAestheticsAndEras"));
}

DesktopCustomButton *winStyle::btnUseRhythmAndGroove() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseRhythmAndGroove"));
}

DesktopPopupMenu *winStyle::popRhythmAndGroove() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popRhythmAndGroove"));
}

DesktopLabel *winStyle::lblRhythmAndGroove() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblRhythmAndGroove"));
}

DesktopCustomButton *winStyle::btnUseFantasyAndRPG() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnUseFantasyAndRPG"));
}

DesktopPopupMenu *winStyle::popFantasyAndRPG() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popFantasyAndRPG"));
}

DesktopLabel *winStyle::lblFantasyAndRPG() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblFantasyAndRPG"));
}

// The handler reads popVocalStylesAndDelivery, whose name has no extra "i". UseHandler binds this
// member to the first row.
void winStyle::btnUseiVocalStylesAndDelivery_Pressed(DesktopCustomButton *)
{
    UseRow(popVocalStylesAndDelivery());
}

void winStyle::btnUseInstrumentalArrangement_Pressed(DesktopCustomButton *)
{
    UseRow(popInstrumentalArrangement());
}

void winStyle::btnUseAestheticsAndEras_Pressed(DesktopCustomButton *)
{
    UseRow(popAestheticsAndEras());
}

void winStyle::btnUseRhythmAndGroove_Pressed(DesktopCustomButton *)
{
    UseRow(popRhythmAndGroove());
}

void winStyle::btnUseFantasyAndRPG_Pressed(DesktopCustomButton *)
{
    // With txtStyle holding "Bardic" and Tribal selected, the text becomes "Bardic, Tribal".
    UseRow(popFantasyAndRPG());
}
