/*
 * Starts the whole application for each test and exercises the about box through the main window's
 * Help menu. init starts the app, takes its main window and points the donation picture lookup at
 * the build's program folder. cleanup closes windows, releases the app, resets the fixture and
 * clears that override. Windows are found through WindowRegistry::Existing and input goes through
 * QTest. The fixture's scripted desktop records every address the box asks to open, so tests
 * compare lists of URLs instead of opening a browser. Each data-driven test pairs a _data method
 * that adds rows with a method that fetches them.
 */
#include "app/Startup.h"
#include "platform/widgets/DesktopBevelButton.h"
#include "platform/widgets/DesktopButton.h"
#include "platform/widgets/DesktopImageViewer.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/about/DonatePayPal.h"
#include "ui/about/MakerAddresses.h"
#include "ui/about/winAbout.h"
#include "ui/about/winLicense.h"
#include "ui/main_window/winMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

// Where the build puts the program and the donation picture beside it; the
// test programs themselves lie elsewhere.
FolderItem shippedPictureFolder()
{
    return FolderItem(QStringLiteral(BRISKO_PROGRAM_DIR));
}

// On this system the executable's name has no ".exe" to drop.
QString executableName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// Counts top-level windows that are about boxes; the bool from each cast adds 0 or 1, so the reuse
// test would see a second box.
int openAboutBoxes()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<winAbout *>(widget) != nullptr;
    return count;
}

} // namespace

// The about box as a user meets it: from Help > About in the running
// program, dismissed with OK, and asked for again.
class TestAboutBox : public QObject {
    Q_OBJECT

    WindowFixture ui;
    std::unique_ptr<App> app;
    winMain *window = nullptr;
    // Bound to the fixture's desktop once, when the test object is built, and read by the tests
    // that check which URLs were opened.
    ScriptedDesktop &desktop = ui.desktop();

    void choose(const QString &itemName) { WindowFixture::choose(window, itemName); }

    // Opens the box the way a user does, through the menu item, then returns the box the registry
    // holds, or null if the command made none.
    winAbout *openAboutBox()
    {
        choose(QStringLiteral("HelpAbout"));
        return WindowRegistry::Existing<winAbout>();
    }

    static QPoint centreOf(const QWidget *widget) { return widget->rect().center(); }

private slots:
    void init()
    {
        ui.clearLog();
        app = StartApplication();
        window = ui.mainWindow();
        // The override is set after start-up and cleared in cleanup, so tests that point it at a
        // temporary folder affect only themselves.
        SetDonatePayPalFolderForTesting(shippedPictureFolder());
    }

    void cleanup()
    {
        ui.closeWindows();
        window = nullptr;
        app.reset();
        ui.reset();
        SetDonatePayPalFolderForTesting(std::nullopt);
    }

    void aboutCommand_showsNameVersionAndMakerInAFixedFrame()
    {
        // No about box exists before the command, so the box found afterwards was made by it.
        QCOMPARE(WindowRegistry::Existing<winAbout>(), nullptr);

        winAbout *about = openAboutBox();

        QVERIFY(about);
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowModality(), Qt::NonModal);
        QCOMPARE(about->Title(), QString("About"));
        QCOMPARE(about->ContentSize(), QSize(234, 398));
        // No window buttons, and the user cannot resize it.
        const Qt::WindowFlags flags = about->windowFlags();
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowTitleHint);
        // Equal minimum and maximum sizes are what stop the user from resizing the 234 by 398
        // frame.
        QCOMPARE(about->minimumSize(), QSize(234, 398));
        QCOMPARE(about->maximumSize(), QSize(234, 398));

        // The program name shown is the running executable's file name, here the test program's
        // own.
        QCOMPARE(about->lblProgramName()->Text(), executableName());
        QCOMPARE(about->lblVersionNumber()->Text(), QString("2.2.1"));
        QCOMPARE(about->lblCopywrite()->Text(), QString("Brisko Software"));
        auto *link = about->ControlByName<DesktopLabel>("lblLink");
        // The link label shows the host from MakerAddresses, the same host the link test checks
        // the opened address against.
        QCOMPARE(link->Text(), MakerAddresses::Host());
        QCOMPARE(about->btnLicense()->Caption(), QString("License Agreement"));
        QCOMPARE(about->Button1()->Caption(), QString("OK"));

        // Showing it opens nothing and leaves the main window as it was.
        QVERIFY(desktop.openedURLs().isEmpty());
        QCOMPARE(WindowRegistry::Existing<winLicense>(), nullptr);
        // The main window's status line still holds its start-up text, so opening the box wrote
        // nothing there.
        QCOMPARE(window->lblStatus()->Text(), QString("Ready. AI provider: Groq."));
    }

    void aboutBox_takesVersionAndMakerFromTheApplication()
    {
        app->SetVersionData(3, 0, 12, 7, DesktopApplication::Beta, QStringLiteral("Someone Else"),
            QStringLiteral("3.0.12.7"), QString());

        winAbout *about = openAboutBox();

        QCOMPARE(about->lblVersionNumber()->Text(), QString("3.0.12"));
        QCOMPARE(about->lblCopywrite()->Text(), QString("Someone Else"));
    }

    void accessor_buildsTheBoxHiddenUntilAboutShowsIt()
    {
        // The accessor alone builds the box, filled in but hidden; the About command then shows
        // that same object rather than a new one.
        winAbout *about = winAbout::Instance();
        QVERIFY(!about->isVisible());
        QCOMPARE(about->lblVersionNumber()->Text(), QString("2.2.1"));

        QCOMPARE(openAboutBox(), about);
        QVERIFY(about->isVisible());
    }

    void aboutBox_placesItsSevenControlsAsDesigned()
    {
        struct Expected {
            const char *name;
            QRect rect;
            bool tabStop;
        };
        // Listed in the box's control order, which is also the tab order checked below;
        // lblCopywrite is the one control without a tab stop.
        const QList<Expected> expected = {
            {"lblProgramName", {10, 7, 212, 35}, true},
            {"lblVersionNumber", {10, 54, 212, 27}, true},
            {"lblCopywrite", {10, 93, 212, 59}, false},
            {"Button1", {81, 356, 80, 22}, true},
            {"lblLink", {20, 198, 200, 20}, true},
            {"imgDonate", {24, 239, 190, 105}, true},
            {"btnLicense", {52, 164, 130, 22}, true},
        };

        winAbout *about = openAboutBox();

        const QList<DesktopUIControl *> controls = about->Controls();
        QCOMPARE(controls.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            DesktopUIControl *control = controls.at(i);
            QCOMPARE(control->Name(), QString(expected[i].name));
            QCOMPARE(control->Widget()->geometry(), expected[i].rect);
            // Tab index equals position, so the first control in the list is the first to take
            // focus.
            QCOMPARE(control->TabIndex(), i);
            QCOMPARE(control->TabStop(), expected[i].tabStop);
            QVERIFY(control->LockLeft() && control->LockTop());
            QVERIFY(!control->LockRight() && !control->LockBottom());
        }

        const QList<std::pair<DesktopLabel *, double>> sizes = {{about->lblProgramName(), 20},
            {about->lblVersionNumber(), 16}, {about->lblCopywrite(), 12}};
        for (const auto &[label, size] : sizes) {
            QCOMPARE(label->FontSize(), size);
            QCOMPARE(label->TextColor(), QColor(0x00, 0x00, 0x00));
            QVERIFY(!label->Bold() && !label->Underline());
        }
        QVERIFY(about->lblCopywrite()->Multiline());
        auto *link = about->ControlByName<DesktopLabel>("lblLink");
        QCOMPARE(link->TextColor(), QColor(0x00, 0x00, 0xFF));
        QVERIFY(link->Underline());
        QCOMPARE(link->FontSize(), 0.0);
        for (DesktopButton *button : {about->Button1(), about->btnLicense()}) {
            QVERIFY(button->Bold());
            QCOMPARE(button->FontSize(), 12.0);
            QVERIFY(!button->Cancel());
        }
        // OK alone is the default button, which the Return key tests below rely on.
        QVERIFY(about->Button1()->Default());
        QVERIFY(!about->btnLicense()->Default());
    }

    void ok_hidesTheBoxAndAboutShowsTheSameOneUnchanged()
    {
        winAbout *about = openAboutBox();
        // Taken before the loop so each reopening can be compared with the picture first shown.
        const QImage picture = about->imgDonate()->Image();
        QVERIFY(!picture.isNull());
        // Whatever the box holds when OK hides it is what About shows again:
        // it is neither rebuilt nor filled in a second time.
        about->lblProgramName()->SetText(QStringLiteral("Left by the user"));
        window->txtSongName()->SetText(QStringLiteral("Lanterns"));

        for (int round = 0; round < 2; ++round) {
            ui.press(about->Button1());
            QVERIFY(!about->isVisible());
            // OK hides the box, but the registry still holds it, so the box is not destroyed.
            QCOMPARE(WindowRegistry::Existing<winAbout>(), about);

            QCOMPARE(openAboutBox(), about);
            QVERIFY(about->isVisible());
            QCOMPARE(openAboutBoxes(), 1);
            QCOMPARE(about->lblProgramName()->Text(), QString("Left by the user"));
            QCOMPARE(about->lblVersionNumber()->Text(), QString("2.2.1"));
            QCOMPARE(about->imgDonate()->Image(), picture);
        }
        // The main window's field keeps what was typed, so OK and About touch nothing outside the
        // box.
        QCOMPARE(window->txtSongName()->Text(), QString("Lanterns"));
        QVERIFY(window->isVisible());
        QVERIFY(desktop.openedURLs().isEmpty());
    }

    void returnKey_pressesOkAlone()
    {
        winAbout *about = openAboutBox();
        // The box is made active and the test waits until it is, so the key presses and focus
        // checks below act on a window that has the keyboard.
        QApplication::setActiveWindow(about);
        QVERIFY(QTest::qWaitForWindowActive(about));

        QTest::keyClick(about, Qt::Key_Return);

        QTRY_VERIFY(!about->isVisible());
        QCOMPARE(WindowRegistry::Existing<winLicense>(), nullptr);
    }

    // Return and Enter press the push button that has the focus; OK, the
    // default, answers them only while no other push button has it.
    void returnOrEnter_pressesTheFocusedButtonElseOk_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("licenseOpens");
        const int returnKey = Qt::Key_Return;
        const int enterKey = Qt::Key_Enter;
        QTest::newRow("Return on OK") << "Button1" << returnKey << false;
        QTest::newRow("Return with nothing focused") << "" << returnKey << false;
        QTest::newRow("Return on License Agreement") << "btnLicense" << returnKey << true;
        QTest::newRow("Enter on License Agreement") << "btnLicense" << enterKey << true;
    }

    void returnOrEnter_pressesTheFocusedButtonElseOk()
    {
        QFETCH(QString, focused);
        QFETCH(int, key);
        QFETCH(bool, licenseOpens);
        winAbout *about = openAboutBox();
        QApplication::setActiveWindow(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        if (focused.isEmpty()) {
            // With focus cleared no push button has it, so Return falls to the default button, OK.
            QApplication::focusWidget()->clearFocus();
            QCOMPARE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(about, Qt::Key(key));
        } else {
            // Tab to the button as a user does.
            for (int tabs = 0; tabs < 5 && QApplication::focusWidget()->objectName() != focused;
                 ++tabs)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // At most five Tabs are tried, so a button that never takes focus ends the loop and
            // fails this check rather than hanging.
            QCOMPARE(QApplication::focusWidget()->objectName(), focused);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        }

        // An opened licence leaves the about box showing; otherwise OK hid the box and no licence
        // window was made.
        if (licenseOpens) {
            QTRY_VERIFY(WindowRegistry::Existing<winLicense>());
            QVERIFY(WindowRegistry::Existing<winLicense>()->isVisible());
            QVERIFY(about->isVisible());
        } else {
            QTRY_VERIFY(!about->isVisible());
            QCOMPARE(WindowRegistry::Existing<winLicense>(), nullptr);
        }
    }

    void link_opensTheMakersPageWhereverItIsPressed()
    {
        winAbout *about = openAboutBox();
        auto *link = about->ControlByName<DesktopLabel>("lblLink");

        // One click at the centre and one near the top-left corner each open the address.
        QTest::mouseClick(link, Qt::LeftButton, {}, centreOf(link));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(1, 1));
        // The address is the configured one, not whatever the label shows.
        link->SetText(QStringLiteral("elsewhere.example"));
        QTest::mouseClick(link, Qt::LeftButton, {}, centreOf(link));

        const QUrl expected(MakerAddresses::WebAddress());
        // Three clicks give three identical entries, none merged or dropped.
        QCOMPARE(desktop.openedURLs(), QList<QUrl>({expected, expected, expected}));
        QCOMPARE(expected.scheme(), QString("http"));
        QCOMPARE(expected.host(), MakerAddresses::Host());
        QVERIFY(expected.path().isEmpty());
        QVERIFY(!expected.hasQuery() && !expected.hasFragment());
        QVERIFY(about->isVisible());
        QCOMPARE(about->lblVersionNumber()->Text(), QString("2.2.1"));
    }

    void picture_opensTheDonationPageWhateverItShows_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("shown");
        QTest::newRow("shipped picture") << "shipped" << true;
        QTest::newRow("picture missing") << "missing" << false;
        QTest::newRow("file is no picture") << "unreadable" << false;
    }

    void picture_opensTheDonationPageWhateverItShows()
    {
        QFETCH(QString, picture);
        QFETCH(bool, shown);
        QTemporaryDir folder;
        // Only the shipped case keeps the folder set in init; the others point at an empty
        // temporary folder.
        if (picture != "shipped")
            SetDonatePayPalFolderForTesting(FolderItem(folder.path()));
        if (picture == "unreadable")
            QVERIFY(TestFiles::writeBytes(folder.filePath("DonatePayPal.png"), "not a picture"));

        winAbout *about = openAboutBox();

        QVERIFY(about);
        QVERIFY(about->isVisible());
        QCOMPARE(about->Controls().size(), 7);
        DesktopImageViewer *viewer = about->imgDonate();
        QCOMPARE(viewer->Image().isNull(), !shown);
        if (shown)
            QCOMPARE(viewer->Image().size(), QSize(190, 105));

        QTest::mouseClick(viewer, Qt::LeftButton, {}, centreOf(viewer));
        // (189, 104) is the viewer's last pixel, so the whole area answers a click, and the
        // missing and unreadable rows show it does so even with no picture.
        QTest::mouseClick(viewer, Qt::LeftButton, {}, QPoint(189, 104));

        const QUrl expected(MakerAddresses::DonationAddress());
        QCOMPARE(desktop.openedURLs(), QList<QUrl>({expected, expected}));
        QCOMPARE(expected.scheme(), QString("https"));
        QCOMPARE(expected.host(), MakerAddresses::DonationHost());
        QCOMPARE(expected.path(), QString("/donate/"));
        const QUrlQuery query(expected);
        QCOMPARE(query.queryItems().size(), 1);
        // The query holds one item, a button id of 13 upper-case letters or digits.
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Z0-9]{13}$"))
                    .match(query.queryItemValue(QStringLiteral("hosted_button_id")))
                    .hasMatch());
        QVERIFY(!expected.hasFragment());
        QVERIFY(about->isVisible());
    }

    void picture_isStretchedWholeToTheViewer()
    {
        // Wide and short, red on the left half and blue on the right: a
        // crop or a kept aspect ratio would lose one colour or the size.
        QTemporaryDir folder;
        QImage source(40, 4, QImage::Format_RGB32);
        source.fill(Qt::red);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 20; x < source.width(); ++x)
                source.setPixelColor(x, y, Qt::blue);
        }
        QVERIFY(source.save(folder.filePath("DonatePayPal.png")));
        SetDonatePayPalFolderForTesting(FolderItem(folder.path()));

        const QImage shown = openAboutBox()->imgDonate()->Image();

        QCOMPARE(shown.size(), QSize(190, 105));
        // Scaled from 40 to 190 wide, each source column becomes 4.75 pixels, so blue starts near
        // x 95. x 80 maps back to about 16.8 (red) and x 110 to about 23.2 (blue).
        for (int y : {0, 52, 104}) {
            QCOMPARE(shown.pixelColor(0, y), QColor(Qt::red));
            QCOMPARE(shown.pixelColor(80, y), QColor(Qt::red));
            QCOMPARE(shown.pixelColor(110, y), QColor(Qt::blue));
            QCOMPARE(shown.pixelColor(189, y), QColor(Qt::blue));
        }
    }

    void donationPicture_isKeptOnceReadAndAskedForAgainWhileMissing()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("DonatePayPal.png");
        SetDonatePayPalFolderForTesting(FolderItem(folder.path()));
        QVERIFY(DonatePayPal().isNull());

        QImage source(8, 8, QImage::Format_RGB32);
        source.fill(Qt::green);
        QVERIFY(source.save(path));
        // Once the file exists the next call reads it, so the earlier miss was not remembered.
        QCOMPARE(DonatePayPal().size(), QSize(8, 8));

        QVERIFY(QFile::remove(path));
        // With the file gone the call still returns the 8 by 8 picture, so a picture once read is
        // kept rather than read again.
        QCOMPARE(DonatePayPal().size(), QSize(8, 8));
    }

    void licenseButton_showsTheOneLicenceWindow()
    {
        winAbout *about = openAboutBox();

        ui.press(about->btnLicense());
        winLicense *license = WindowRegistry::Existing<winLicense>();
        QVERIFY(license);
        QVERIFY(license->isVisible());
        // The licence text starts with a fixed prefix; the same check on the reopened window below
        // shows it is filled anew rather than keeping the typed text.
        QVERIFY(license->txtLicense()->Text().startsWith(QString::fromUtf8("\xF0\x9F\x93\x84 ")));
        license->txtLicense()->SetText(QStringLiteral("typed by the user"));

        // Pressed again, and from the menu: the same window, as it was.
        ui.press(about->btnLicense());
        QCOMPARE(WindowRegistry::Existing<winLicense>(), license);
        choose(QStringLiteral("HelpLicenseAgreement"));
        QCOMPARE(WindowRegistry::Existing<winLicense>(), license);
        QCOMPARE(license->txtLicense()->Text(), QString("typed by the user"));

        // The about box's OK leaves the licence open; the licence's OK
        // leaves the about box alone.
        ui.press(about->Button1());
        QVERIFY(license->isVisible());
        QCOMPARE(openAboutBox(), about);
        ui.press(license->btnOK());
        // The licence's OK removes its window from the registry, unlike the about box's OK, which
        // only hides.
        QCOMPARE(WindowRegistry::Existing<winLicense>(), nullptr);
        QVERIFY(about->isVisible());

        ui.press(about->btnLicense());
        winLicense *next = WindowRegistry::Existing<winLicense>();
        QVERIFY(next);
        QVERIFY(next->isVisible());
        QVERIFY(next->txtLicense()->Text().startsWith(QString::fromUtf8("\xF0\x9F\x93\x84 ")));
        QVERIFY(desktop.openedURLs().isEmpty());
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot as a test, with
// init and cleanup around each.
QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
