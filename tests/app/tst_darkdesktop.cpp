#include "app/Startup.h"
#include "platform/widgets/DesktopButton.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/FixedColors.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/fakes/widgets/PaletteDifference.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/about/winAbout.h"
#include "ui/main_window/winMain.h"
#include "ui/pickers/winGenre.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The lightness of the darkest colour painted in the rectangle, and of
// the ground: the colour of at least half of it.
std::pair<int, int> darkestAndGround(const QImage &image, const QRect &rect)
{
    std::vector<int> lightness;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            lightness.push_back(image.pixelColor(x, y).lightness());
    }
    std::sort(lightness.begin(), lightness.end());
    return {lightness.front(), lightness.at(lightness.size() / 2)};
}

// Where a control lies in what its window paints.
QRect placeIn(const QWidget *window, const QWidget *control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

} // namespace

// The program on a desktop set to a dark scheme, which reaches it as the
// platform theme Qt loads at start-up (see main() below). Every colour the
// windows set was chosen for a light window, so the windows must paint
// light whatever the desktop asks for: black captions on a light ground,
// light menus, scroll bars and popup lists.
class TestDarkDesktop : public QObject {
    Q_OBJECT

    WindowFixture ui;
    std::unique_ptr<App> app;
    winMain *window = nullptr;

    static void verifyLightGround(const QImage &image, const QPoint &at)
    {
        QVERIFY2(image.pixelColor(at).lightness() >= 200,
            qPrintable(QStringLiteral("ground %1").arg(image.pixelColor(at).name())));
    }

    // A caption reads as black on a light ground.
    static void verifyBlackOnLight(const QImage &image, const QRect &caption)
    {
        QVERIFY(!caption.isEmpty() && image.rect().contains(caption));
        const auto [darkest, ground] = darkestAndGround(image, caption);
        QVERIFY2(darkest <= 60 && ground >= 200,
            qPrintable(QStringLiteral("caption %1 on %2").arg(darkest).arg(ground)));
    }

private slots:
    void initTestCase()
    {
        // The desktop's scheme is in force until the program opens a window.
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
        app = StartApplication();
        window = ui.mainWindow();
        QVERIFY(window);
    }

    void cleanupTestCase()
    {
        ui.closeWindows();
        window = nullptr;
        app.reset();
    }

    // No colour of the desktop's scheme fills a role the light palette
    // leaves open, links and tool tips included.
    void windows_paintWithTheLightPaletteInEveryRole()
    {
        const QPalette light = FixedColors::standardLightPalette();
        const QPalette inForce = window->palette();
        QCOMPARE(firstPaletteDifference(inForce, light), QString());
    }

    void picker_paintsBlackCaptionsOnALightWindow()
    {
        WindowFixture::press(window->btnGenre());
        winGenre *picker = WindowRegistry::Existing<winGenre>();
        QVERIFY(picker);
        const QImage image = picker->grab().toImage();

        // Left of the captions no control lies: the window's own ground.
        verifyLightGround(image, QPoint(5, picker->lblRockMetal()->y() + 10));
        verifyBlackOnLight(image, placeIn(picker, picker->lblRockMetal()));
        verifyBlackOnLight(image, placeIn(picker, picker->lblGenre()));
        // The area and the popups are white under black text.
        verifyLightGround(image, placeIn(picker, picker->txtGenre()).center());
        verifyBlackOnLight(image, placeIn(picker, picker->popRockMetal()));
        picker->close();
    }

    void aboutBox_paintsBlackCaptionsOnALightWindow()
    {
        WindowFixture::choose(window, QStringLiteral("HelpAbout"));
        winAbout *about = WindowRegistry::Existing<winAbout>();
        QVERIFY(about);
        const QImage image = about->grab().toImage();

        verifyLightGround(image, QPoint(3, 3));
        verifyBlackOnLight(image, placeIn(about, about->lblProgramName()));
        verifyBlackOnLight(image, placeIn(about, about->lblVersionNumber()));
        verifyBlackOnLight(image, placeIn(about, about->btnLicense()));
        about->SetVisible(false);
    }

    void mainWindow_paintsLightMenusScrollBarsAndPopups()
    {
        QMenuBar *bar = window->MenuBar();
        QVERIFY(bar);
        const QImage barImage = bar->grab().toImage();
        verifyLightGround(barImage, QPoint(bar->width() - 5, bar->height() / 2));
        auto *fileMenu = bar->findChild<QMenu *>(QStringLiteral("FileMenu"));
        QVERIFY(fileMenu);
        fileMenu->popup(bar->mapToGlobal(QPoint(0, bar->height())));
        QTRY_VERIFY(fileMenu->isVisible());
        const QImage menuImage = fileMenu->grab().toImage();
        const QRect firstCommand = fileMenu->actionGeometry(fileMenu->actions().first());
        fileMenu->hide();
        verifyBlackOnLight(menuImage, firstCommand);

        QScrollBar *scroll = window->txtDodizoResults()->verticalScrollBar();
        verifyLightGround(scroll->grab().toImage(), scroll->rect().center());

        DesktopPopupMenu *popup = window->popVocal();
        popup->showPopup();
        QAbstractItemView *list = popup->view();
        QTRY_VERIFY(list->isVisible());
        // The list opens in a window of its own.
        QWidget *shownList = list->window();
        const QImage listImage = shownList->grab().toImage();
        const QRect secondRow = list->visualRect(list->model()->index(1, 0));
        const QRect rowShown(
            list->viewport()->mapTo(shownList, secondRow.topLeft()), secondRow.size());
        popup->hidePopup();
        // Of a long row, the part the list's width shows.
        verifyBlackOnLight(listImage, rowShown.intersected(listImage.rect()));
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORMTHEME", "brisko-dark-desktop");
    qputenv("QT_PLUGIN_PATH", BRISKO_TEST_PLUGIN_DIR);
    QApplication application(argc, argv);
    TestDarkDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_darkdesktop.moc"
