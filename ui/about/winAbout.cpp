/*
 * Builds the about window and routes its controls' events to its handlers. _Layout sets the fixed
 * window properties, and CreateControls builds the labels, buttons and picture viewer in one pass.
 * Event_Opening, reached through the Opening callback the constructor installs, fills the
 * placeholder labels from the application object and stretches the donation picture to its viewer.
 * Accessors look controls up by the names given at creation, so a renamed control must change in
 * both places. Clicks on the link and the picture open addresses from MakerAddresses; the licence
 * button shows the licence window.
 */
#include "ui/about/winAbout.h"

#include "platform/Exceptions.h"
#include "platform/widgets/DesktopApplication.h"
#include "platform/widgets/DesktopButton.h"
#include "platform/widgets/DesktopImageViewer.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/System.h"
#include "platform/widgets/WindowRegistry.h"
#include "ui/about/DonatePayPal.h"
#include "ui/about/MakerAddresses.h"
#include "ui/about/winLicense.h"
#include "ui/controls/ControlBuilding.h"
#include "ui/controls/RequiredControl.h"

using namespace ControlBuilding;

namespace {

// Every label and button in this window is given this family name through useFont.
const QString SystemFont = QStringLiteral("System");

// The three upper labels' texts are placeholders until the window opens.
DesktopLabel *aboutLabel(winAbout *window, const QString &name, const Place &where,
    const QColor &color, double fontSize, const QString &text)
{
    // Every control made here is a tab stop; a caller that wants otherwise, like the credits
    // label, turns it off afterwards.
    auto *control = label(window, name, where, text, TextAlignments::Default);
    control->SetTextColor(color);
    useFont(control, SystemFont, fontSize, false);
    control->SetTabStop(true);
    return control;
}

DesktopButton *aboutButton(
    winAbout *window, const QString &name, const Place &where, const QString &caption)
{
    // The button is parented to the content area and registered under its name, which is how the
    // accessors find it later.
    auto *control = new DesktopButton(window->ContentArea());
    window->AddControl(name, control);
    place(control, where);
    useFont(control, SystemFont, 12, true);
    control->SetTabStop(true);
    control->SetCancel(false);
    control->SetCaption(caption);
    return control;
}

} // namespace

winAbout::winAbout()
{
    // The lambda captures this, so each window's opening runs its own handler.
    Opening = [this] {
        Event_Opening();
    };
}

winAbout::~winAbout() = default;

winAbout *winAbout::Instance()
{
    return WindowRegistry::Instance<winAbout>();
}

void winAbout::_Layout()
{
    SetBackgroundColor(Qt::white);
    // The 234 by 398 size holds the controls placed in _CreateControls0; the lowest, OK, ends at y
    // 378. With resizing off, the minimum and maximum limits below do not come into play.
    SetWidth(234);
    SetHeight(398);
    SetMinimumWidth(64);
    SetMinimumHeight(64);
    SetMaximumWidth(32000);
    SetMaximumHeight(32000);
    SetType(0);
    SetTitle(QStringLiteral("About"));
    SetHasCloseButton(false);
    SetHasMaximizeButton(false);
    SetHasMinimizeButton(false);
    SetHasFullScreenButton(false);
    SetHasTitleBar(true);
    SetResizeable(false);
    SetFullScreen(false);
    SetDefaultLocation(Locations::MainScreen);
    SetVisible(false);
    SetHasBackgroundColor(false);
}

void winAbout::CreateControls()
{
    _CreateControls0();
}

// Creation order is stacking and tab order; each handler is attached once
// its control holds its design values.
void winAbout::_CreateControls0()
{
    aboutLabel(this, QStringLiteral("lblProgramName"), {10, 7, 212, 35, Left | Top, 0}, Qt::black,
        20, QStringLiteral("Program Name"));
    aboutLabel(this, QStringLiteral("lblVersionNumber"), {10, 54, 212, 27, Left | Top, 1},
        Qt::black, 16, QStringLiteral("Version Number"));
    auto *credits =
        aboutLabel(this, QStringLiteral("lblCopywrite"), {10, 93, 212, 59, Left | Top, 2},
            Qt::black, 12, QStringLiteral("Copywrite Information\r\n"));
    // Multiline lets the credits text wrap over its 59-pixel height, and it leaves the tab order,
    // unlike the other two labels.
    credits->SetMultiline(true);
    credits->SetTabStop(false);

    // Only OK answers the Return key: two default buttons would leave the
    // key with neither.
    auto *ok = aboutButton(
        this, QStringLiteral("Button1"), {81, 356, 80, 22, Left | Top, 3}, QStringLiteral("OK"));
    ok->SetDefault(true);
    ok->Pressed = [this](DesktopButton *sender) {
        Button1_Pressed(sender);
    };

    // The link shows only the host, while a click opens WebAddress, which puts the scheme in
    // front.
    auto *link = aboutLabel(this, QStringLiteral("lblLink"), {20, 198, 200, 20, Left | Top, 4},
        Qt::blue, 0, MakerAddresses::Host());
    link->SetUnderline(true);
    link->MouseDown = [this](DesktopLabel *sender, int x, int y) {
        return lblLink_MouseDown(sender, x, y);
    };

    // A missing picture leaves the viewer empty; it still takes clicks.
    auto *picture = new DesktopImageViewer(ContentArea());
    AddControl(QStringLiteral("imgDonate"), picture);
    // DonatePayPal keeps the picture once it has been read, so later windows do not read the file
    // again; here it keeps its file size and is scaled only in Event_Opening.
    picture->SetImage(DonatePayPal());
    // The viewer is 190 by 105, half of the 380 by 210 picture the drawing tool makes.
    place(picture, {24, 239, 190, 105, Left | Top, 5});
    picture->SetTabStop(true);
    picture->MouseDown = [this](DesktopImageViewer *sender, int x, int y) {
        return imgDonate_MouseDown(sender, x, y);
    };

    auto *license = aboutButton(this, QStringLiteral("btnLicense"),
        {52, 164, 130, 22, Left | Top, 6}, QStringLiteral("License Agreement"));
    license->SetDefault(false);
    license->Pressed = [this](DesktopButton *sender) {
        btnLicense_Pressed(sender);
    };
}

// ControlByName searches by the names used in _CreateControls0, so these strings must match them
// exactly.
DesktopLabel *winAbout::lblProgramName() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblProgramName"));
}

DesktopLabel *winAbout::lblVersionNumber() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblVersionNumber"));
}

DesktopLabel *winAbout::lblCopywrite() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblCopywrite"));
}

DesktopButton *winAbout::Button1() const
{
    return ControlByName<DesktopButton>(QStringLiteral("Button1"));
}

DesktopLabel *winAbout::lblLink() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblLink"));
}

DesktopImageViewer *winAbout::imgDonate() const
{
    return ControlByName<DesktopImageViewer>(QStringLiteral("imgDonate"));
}

DesktopButton *winAbout::btnLicense() const
{
    return ControlByName<DesktopButton>(QStringLiteral("btnLicense"));
}

// Hidden, not closed: the next About finds the window as OK left it.
void winAbout::Button1_Pressed(DesktopButton *)
{
    Instance()->SetVisible(false);
}

bool winAbout::lblLink_MouseDown(DesktopLabel *, int, int)
{
    System::GotoURL(MakerAddresses::WebAddress());
    return false;
}

bool winAbout::imgDonate_MouseDown(DesktopImageViewer *, int, int)
{
    // The donation address is the donation host, the donate path and the button identifier joined
    // together.
    System::GotoURL(MakerAddresses::DonationAddress());
    return false;
}

void winAbout::btnLicense_Pressed(DesktopButton *)
{
    // The registry looks up or builds the licence window each time; because its OK closes it, a
    // later press may build a fresh one.
    winLicense::Instance()->SetVisible(true);
}

// The name follows the executable's file, the version and the maker come
// from the application object's version data. The picture, of whatever
// size it ships, is stretched whole to the viewer.
void winAbout::Event_Opening()
{
    // Without an application object there is nothing to fill the labels from, so opening fails
    // with an exception.
    const DesktopApplication *application = DesktopApplication::Current();
    if (!application)
        throw NilObjectException(QStringLiteral("There is no application object."));
    REQUIRED(*this, lblProgramName)->SetText(application->ProgramName());
    // The three version parts are joined with dots: major 2, minor 1 and bug 0 give "2.1.0".
    REQUIRED(*this, lblVersionNumber)
        ->SetText(QStringLiteral("%1.%2.%3")
                      .arg(application->MajorVersion())
                      .arg(application->MinorVersion())
                      .arg(application->BugVersion()));
    REQUIRED(*this, lblCopywrite)->SetText(application->LongVersion());
    DesktopImageViewer *viewer = REQUIRED(*this, imgDonate);
    // A null image, left when the file could not be read, is not scaled. Ignoring the aspect ratio
    // makes the 380 by 210 picture fill the 190 by 105 viewer exactly, and later openings rescale
    // an image that is already that size.
    if (!viewer->Image().isNull())
        viewer->SetImage(viewer->Image().scaled(
            viewer->Width(), viewer->Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
