/*
 * Drives the licence window through the running program. Each test starts a fresh App in init and
 * tears it down in cleanup, then reaches the window through the Help menu item, the About box's
 * button or winLicense::Instance(), and finds it again through WindowRegistry. The tests pin the
 * window's layout and colours, and check the agreement text byte for byte against FixedLines and
 * MakerAddresses. They also check that repeated requests return the one open window with its
 * edits, and that OK deletes it so the next request builds a fresh one.
 */
#include "app/Startup.h"
#include "platform/widgets/DesktopBevelButton.h"
#include "platform/widgets/DesktopButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/about/MakerAddresses.h"
#include "ui/about/winAbout.h"
#include "ui/about/winLicense.h"
#include "ui/main_window/winMain.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// The agreement's lines as UTF-8 bytes, where they are fixed; the symbols
// are spelled out byte by byte so that a lost variation selector shows.
const QList<QPair<int, QByteArray>> FixedLines = {
    {1, "\xF0\x9F\x93\x84 Donationware License Agreement"},
    {2, ""},
    {5, ""},
    {7, ""},
    {9, ""},
    {10, "\xE2\x9A\x96\xEF\xB8\x8F Terms of Use"},
    {15, ""},
    {16, "\xE2\x9A\xA0\xEF\xB8\x8F Disclaimer"},
    {18, ""},
    {19, "\xF0\x9F\x92\xAC Contact"},
    {20, "For donations, commercial licensing, or inquiries, please visit:"},
};

// Every line end of the agreement is this pair; a lone CR or LF fails
// agreement_keepsItsLinesByteForByte.
const QByteArray CrLf = "\r\n";

// Counts the licence windows a user could see: each visible top-level winLicense adds its bool, 0
// or 1, so a hidden window awaiting deletion is not counted.
int openLicenceWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<winLicense *>(widget) != nullptr && widget->isVisible();
    return count;
}

} // namespace

// The licence window as a user meets it: from Help > License Agreement in
// the running program, closed with OK, and asked for again.
class TestLicenseWindow : public QObject {
    Q_OBJECT

    WindowFixture ui;
    std::unique_ptr<App> app;
    winMain *window = nullptr;
    // Bound at construction from ui, which is declared above and so already built when
    // ui.desktop() runs.
    ScriptedDesktop &desktop = ui.desktop();

    void choose(const QString &itemName) { WindowFixture::choose(window, itemName); }

    // Goes through the menu item as a user would and returns whatever the registry then holds,
    // null if the command opened nothing.
    winLicense *openLicense()
    {
        choose(QStringLiteral("HelpLicenseAgreement"));
        return WindowRegistry::Existing<winLicense>();
    }

private slots:
    // The log is cleared before start-up, so each test sees only its own run's lines.
    void init()
    {
        ui.clearLog();
        app = StartApplication();
        window = ui.mainWindow();
    }

    // Windows are closed while the App still exists, and the fixture is reset last, so no window
    // or scripted state leaks into the next test.
    void cleanup()
    {
        ui.closeWindows();
        window = nullptr;
        app.reset();
        ui.reset();
    }

    void menuCommand_opensOneResizableWindowWithTheAgreement()
    {
        QCOMPARE(WindowRegistry::Existing<winLicense>(), nullptr);

        winLicense *license = openLicense();

        QVERIFY(license);
        QVERIFY(license->isVisible());
        QCOMPARE(openLicenceWindows(), 1);
        QCOMPARE(license->windowModality(), Qt::NonModal);
        QCOMPARE(license->Title(), QString("License Agreement"));
        QCOMPARE(license->ContentSize(), QSize(600, 576));
        const Qt::WindowFlags flags = license->windowFlags();
        // The title bar offers no close, minimize or maximize button.
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(license->minimumSize(), QSize(64, 64));
        QCOMPARE(license->maximumSize(), QSize(32000, 32000));

        DesktopTextArea *area = license->txtLicense();
        QCOMPARE(area->Widget()->geometry(), QRect(0, 0, 600, 537));
        QVERIFY(!area->ReadOnly());
        QCOMPARE(area->FontName(), QString("System"));
        QCOMPARE(area->FontSize(), 14.0);
        QCOMPARE(area->TextColor(), QColor(0x00, 0x00, 0x00));
        QCOMPARE(area->BackgroundColor(), QColor(0xFF, 0xFF, 0xFF));
        DesktopBevelButton *ok = license->btnOK();
        QCOMPARE(ok->Caption(), QString("OK"));
        QCOMPARE(ok->Widget()->geometry(), QRect(505, 543, 84, 24));
        QCOMPARE(ok->BackgroundColor(), QColor(0x80, 0xFF, 0x80));
        QVERIFY(ok->HasBackgroundColor());
        QCOMPARE(ok->TextColor(), QColor(0x00, 0x00, 0x00));
        QVERIFY(ok->Bold());
        QCOMPARE(ok->FontSize(), 15.0);
        // Opening the licence from the menu does not create the About box on the way.
        QCOMPARE(WindowRegistry::Existing<winAbout>(), nullptr);
    }

    void accessor_buildsTheWindowOnScreen()
    {
        // A second call must return the same window rather than build another.
        winLicense *license = winLicense::Instance();

        QVERIFY(license->isVisible());
        QCOMPARE(winLicense::Instance(), license);
        QVERIFY(license->txtLicense()->Text().startsWith(QString::fromUtf8(FixedLines[0].second)));
    }

    void agreement_keepsItsLinesByteForByte()
    {
        const QByteArray text = openLicense()->txtLicense()->Text().toUtf8();

        QCOMPARE(text.count(CrLf), 21);
        QByteArray withoutLineEnds = text;
        withoutLineEnds.replace(CrLf, "");
        QVERIFY(!withoutLineEnds.contains('\r') && !withoutLineEnds.contains('\n'));
        const QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.size(), 22);
        auto line = [&lines](int number) {
            QByteArray content = lines.at(number - 1);
            if (number < 22)
                content.chop(1); // the CR of its line end
            return content;
        };

        for (const auto &[number, expected] : FixedLines)
            QCOMPARE(line(number), expected);
        // The executable's whole name: on this system it has no ".exe".
        QCOMPARE(line(3),
            "Software Title: "
                + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8());
        QCOMPARE(line(21), "\xF0\x9F\x8C\x90 " + MakerAddresses::Host().toUtf8());
        QCOMPARE(line(22), "\xE2\x9C\x89\xEF\xB8\x8F " + MakerAddresses::SupportEmail().toUtf8());
        QVERIFY(text.endsWith(MakerAddresses::SupportEmail().toUtf8()));
        // The host is a bare name, with no scheme, path or port.
        QVERIFY(!MakerAddresses::Host().contains('/') && !MakerAddresses::Host().contains(':'));

        // The lines written in this program's own words keep their shape.
        for (int number : {4, 6, 8, 11, 12, 13, 14, 17})
            QVERIFY2(!line(number).trimmed().isEmpty(), qPrintable(QString::number(number)));
        QVERIFY(line(8).startsWith("\xF0\x9F\x92\xA1 "));
        QVERIFY(!line(8).startsWith("\xF0\x9F\x92\xA1\xEF\xB8\x8F"));
        for (int number : {11, 12, 13, 14})
            QVERIFY2(line(number).startsWith(" - "), qPrintable(QString::number(number)));
        QVERIFY(line(17).contains("\"as-is\","));
    }

    void furtherRequests_reachTheSameWindowWithWhatWasTyped()
    {
        winLicense *license = openLicense();
        // The window must be active for the key clicks to reach the area.
        QApplication::setActiveWindow(license);
        QVERIFY(QTest::qWaitForWindowActive(license));
        DesktopTextArea *area = license->txtLicense();
        area->setFocus();
        area->moveCursor(QTextCursor::End);
        QTest::keyClicks(area, QStringLiteral(" noted"));
        // Tab leaves the text alone.
        QTest::keyClick(area, Qt::Key_Tab);
        const QString typed = area->Text();
        QVERIFY(typed.endsWith(QStringLiteral(" noted")));

        // A menu request while the window is open returns the same object, and so does the About
        // box's License button; the typed text survives both.
        QCOMPARE(openLicense(), license);
        choose(QStringLiteral("HelpAbout"));
        ui.press(WindowRegistry::Existing<winAbout>()->btnLicense());

        QCOMPARE(WindowRegistry::Existing<winLicense>(), license);
        QCOMPARE(openLicenceWindows(), 1);
        QCOMPARE(area->Text(), typed);
    }

    void ok_closesTheWindowAndTheNextOneStartsAfresh()
    {
        winLicense *license = openLicense();
        const QString agreement = license->txtLicense()->Text();
        license->txtLicense()->SetText(QStringLiteral("edited"));
        license->resize(820, 700);
        window->txtSongName()->SetText(QStringLiteral("Lanterns"));
        choose(QStringLiteral("HelpAbout"));
        winAbout *about = WindowRegistry::Existing<winAbout>();
        // A guarded pointer, so the check after OK does not touch a deleted window.
        QPointer<winLicense> closed = license;

        ui.press(license->btnOK());

        QCOMPARE(WindowRegistry::Existing<winLicense>(), nullptr);
        // Right after OK the window may be hidden but still pending deletion; flushing the
        // deferred deletes must then null the pointer.
        QVERIFY(!closed || !closed->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QVERIFY(about->isVisible());
        QVERIFY(window->isVisible());
        QCOMPARE(window->txtSongName()->Text(), QString("Lanterns"));

        // The edits and the 820 by 700 size were lost with the deleted window: the new one has the
        // default 600 by 576 and the original text.
        winLicense *next = openLicense();
        QVERIFY(next);
        QVERIFY(next->isVisible());
        QCOMPARE(next->ContentSize(), QSize(600, 576));
        QCOMPARE(next->txtLicense()->Text(), agreement);
    }

    // The area fills the width and stops 39 above the bottom; OK keeps 84 by 24 with its left edge
    // 95 in from the right and its top 33 up from the bottom. At 600 by 576 that is area height
    // 537 and OK at (505, 543); at 64 by 64 the area is 25 high and OK sits at (64 − 95, 64 − 33)
    // = (−31, 31), partly off the window.
    void resizing_keepsTheAreaAndOkOnTheirEdges_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("ok");
        QTest::newRow("larger") << QSize(700, 676) << QRect(0, 0, 700, 637)
                                << QRect(605, 643, 84, 24);
        QTest::newRow("smallest") << QSize(64, 64) << QRect(0, 0, 64, 25) << QRect(-31, 31, 84, 24);
    }

    void resizing_keepsTheAreaAndOkOnTheirEdges()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(QRect, ok);
        winLicense *license = openLicense();

        license->resize(size);

        QCOMPARE(license->ContentSize(), size);
        QCOMPARE(license->txtLicense()->Widget()->geometry(), area);
        QCOMPARE(license->btnOK()->Widget()->geometry(), ok);
    }
};

QTEST_MAIN(TestLicenseWindow)
#include "tst_licensewindow.moc"
