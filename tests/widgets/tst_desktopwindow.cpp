/*
 * Qt Test cases for DesktopWindow and WindowRegistry. They cover construction hook order and
 * visibility, failure during construction, the name registry of controls and hosted objects,
 * anchor locks under resizing, menu bar placement, size limits, window buttons, background
 * painting, the single open instance per class, and the Closing event. ProbeWindow records each
 * hook it runs in `calls`, and its static flags steer the next construction. cleanup resets those
 * flags and deletes every top-level widget, so windows left by registry tests do not reach later
 * slots.
 */
#include "platform/DebugLog.h"
#include "platform/Exceptions.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPaneChild.h"
#include "platform/widgets/DesktopTextField.h"
#include "platform/widgets/DesktopWindow.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/fakes/widgets/PaletteDifference.h"

#include <QApplication>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QTest>

namespace {

// A hosted object that is a DesktopPaneChild but no control. It holds its window through a
// QPointer, so Window() reads null once that window is destroyed.
class HostedProbe : public QObject, public DesktopPaneChild {
public:
    void _SetWindow(DesktopWindow *window) override { m_window = window; }
    DesktopWindow *Window() const override { return m_window.data(); }
    qint64 _Index() const override { return m_index; }
    void _SetIndex(qint64 index) override { m_index = index; }

private:
    QPointer<DesktopWindow> m_window;
    qint64 m_index = 0;
};

// A window that records its construction hooks and can be told to fail.
class ProbeWindow : public DesktopWindow {
public:
    // These flags are shared by every ProbeWindow and read inside the hooks, so a test must set
    // them before Construct or WindowRegistry::Instance. cleanup resets these two flags but not
    // built.
    static inline bool failInControls = false;
    static inline bool visibleByDesign = true;
    // Counts only CreateControls runs that reach their end, so a build that throws adds nothing.
    // The registry test resets it itself.
    static inline int built = 0;

    QStringList calls;

protected:
    void _Layout() override
    {
        // The design size set here, 400 x 300, is the size the anchor tests treat as the
        // reference.
        calls << QStringLiteral("_Layout");
        SetWidth(400);
        SetHeight(300);
        SetTitle(QStringLiteral("Probe"));
        // Construct shows the window afterwards only when this is true. The hidden-by-design test
        // sets it to false.
        SetVisible(visibleByDesign);
    }

    void CreateControls() override
    {
        calls << QStringLiteral("CreateControls");
        auto *first = new DesktopLabel;
        AddControl(QStringLiteral("lblFirst"), first);
        first->SetBounds(10, 10, 100, 20);
        // A hosted object that is no control sits between the controls.
        auto *hosted = new QObject;
        AddControl(QStringLiteral("Hosted"), hosted);
        // Throwing here leaves lblFirst and Hosted registered and txtSecond never added, which is
        // why the failure test expects ObjectCount() to be 2.
        if (failInControls)
            throw RuntimeException(QStringLiteral("cannot build"));
        auto *second = new DesktopTextField;
        AddControl(QStringLiteral("txtSecond"), second);
        second->SetBounds(10, 40, 100, 22);
        ++built;
        // Records the window's visibility at the moment Opening runs. The expected
        // "Opening:hidden" shows that Opening fires before the window is shown.
        Opening = [this] {
            calls << QStringLiteral("Opening:") + (isVisible() ? "shown" : "hidden");
        };
    }
};

// A distinct class with the same hooks. The registry keeps one instance per class, so this gets
// its own window, and building it also increments the shared built counter.
class SecondProbeWindow : public ProbeWindow { };

} // namespace

class TestDesktopWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        ProbeWindow::failInControls = false;
        ProbeWindow::visibleByDesign = true;
        for (QWidget *w : QApplication::topLevelWidgets())
            delete w;
    }

    void construct_runsHooksInOrder_thenShowsVisibleWindow()
    {
        ProbeWindow window;
        window.Construct();
        QCOMPARE(window.calls, (QStringList {"_Layout", "CreateControls", "Opening:hidden"}));
        QVERIFY(window.isVisible());
        // A second Construct runs no hook again: calls keeps its three entries.
        window.Construct();
        QCOMPARE(window.calls.size(), 3);
    }

    // On a light desktop a window changes none of the colours Qt offers;
    // whatever the desktop's scheme it holds to them.
    void window_onALightDesktop_keepsQtsOwnColours()
    {
        // The standard palette is read before the window is built, and the palette in force is
        // read after. firstPaletteDifference returns an empty string when nothing differs.
        const QPalette standard = QApplication::style()->standardPalette();
        ProbeWindow window;
        const QPalette inForce = QApplication::palette();
        QCOMPARE(firstPaletteDifference(inForce, standard), QString());
    }

    void construct_invisibleByDesign_staysHidden()
    {
        ProbeWindow::visibleByDesign = false;
        ProbeWindow window;
        window.Construct();
        QVERIFY(!window.isVisible());
        // Both the Qt visibility and the design value Visible() stay false until Show() is called.
        QVERIFY(!window.Visible());
        window.Show();
        QVERIFY(window.isVisible());
    }

    void construct_failure_passesExceptionOnAndKeepsEarlierObjects()
    {
        ProbeWindow::failInControls = true;
        ProbeWindow window;
        // The exception leaves Construct unchanged, and the window stays hidden because the build
        // stopped before the show step.
        QVERIFY_THROWS_EXCEPTION(RuntimeException, window.Construct());
        QCOMPARE(window.ObjectCount(), 2);
        QVERIFY(window.ControlByName(QStringLiteral("txtSecond")) == nullptr);
        QVERIFY(!window.isVisible());
    }

    void registry_keepsCreationOrderAndTypes()
    {
        ProbeWindow window;
        window.Construct();
        // The registry counts every added object, the hosted QObject included, in the order they
        // were added.
        QCOMPARE(window.ObjectCount(), 3);
        QCOMPARE(window.ObjectNameAt(0), QStringLiteral("lblFirst"));
        QCOMPARE(window.ObjectNameAt(1), QStringLiteral("Hosted"));
        QCOMPARE(window.ObjectNameAt(2), QStringLiteral("txtSecond"));
        QVERIFY(window.ControlByName<DesktopLabel>(QStringLiteral("lblFirst")) != nullptr);
        // A class-tested look-up never returns an object of another class.
        QVERIFY(window.ControlByName<DesktopTextField>(QStringLiteral("lblFirst")) == nullptr);
        QVERIFY(window.ControlByName(QStringLiteral("nothing")) == nullptr);
        QCOMPARE(window.ControlByName(QStringLiteral("txtSecond"))->objectName(),
            QStringLiteral("txtSecond"));

        // Controls() lists only DesktopUIControl objects, so the hosted QObject is left out and
        // the size is 2.
        const QList<DesktopUIControl *> controls = window.Controls();
        QCOMPARE(controls.size(), 2);
        QCOMPARE(controls.at(0)->Name(), QStringLiteral("lblFirst"));
        QCOMPARE(controls.at(1)->Name(), QStringLiteral("txtSecond"));
        QCOMPARE(controls.at(1)->Window(), &window);

        // Later controls lie above earlier ones.
        const QObjectList children = window.ContentArea()->children();
        // Sibling order inside the content area gives the stacking order, so the later control's
        // widget comes after the earlier one.
        QVERIFY(children.indexOf(controls.at(0)->Widget())
            < children.indexOf(controls.at(1)->Widget()));

        QVERIFY_THROWS_EXCEPTION(
            RuntimeException, window.AddControl(QStringLiteral("lblFirst"), new QObject(&window)));
        // With three objects the valid indexes are 0 to 2, so index 3 throws.
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, window.ObjectAt(3));
    }

    void anchors_moveAndStretch_data()
    {
        QTest::addColumn<QList<bool>>("locks"); // left, top, right, bottom
        QTest::addColumn<QSize>("content");
        QTest::addColumn<QRect>("expected");

        // The label is designed at (100, 50, 80, 20) in a 400 x 300 area. A locked right edge adds
        // 100 to x, or to the width when left is also locked. A locked bottom adds 60 to y, or to
        // the height when top is also locked.
        const QSize wider(500, 360); // 100 wider, 60 taller than the design size
        QTest::newRow("left top") << QList<bool> {true, true, false, false} << wider
                                  << QRect(100, 50, 80, 20);
        QTest::newRow("top right")
            << QList<bool> {false, true, true, false} << wider << QRect(200, 50, 80, 20);
        QTest::newRow("right bottom")
            << QList<bool> {false, false, true, true} << wider << QRect(200, 110, 80, 20);
        QTest::newRow("left top right")
            << QList<bool> {true, true, true, false} << wider << QRect(100, 50, 180, 20);
        QTest::newRow("left right bottom")
            << QList<bool> {true, false, true, true} << wider << QRect(100, 110, 180, 20);
        QTest::newRow("all four") << QList<bool> {true, true, true, true} << wider
                                  << QRect(100, 50, 180, 80);

        // Asking for 10 x 10 gives the 64 x 64 minimum: 336 narrower, 236 lower.
        const QSize tiny(10, 10);
        QTest::newRow("tiny left top")
            << QList<bool> {true, true, false, false} << tiny << QRect(100, 50, 80, 20);
        // With only right and bottom locked the label moves by the whole change: x 100 - 336 =
        // -236 and y 50 - 236 = -186.
        QTest::newRow("tiny right bottom")
            << QList<bool> {false, false, true, true} << tiny << QRect(-236, -186, 80, 20);
        // Stretching gives a width of 80 - 336 = -256 and a height of 20 - 236 = -216. Both become
        // 0, as the expected QRect(100, 50, 0, 0) shows.
        QTest::newRow("tiny stretched")
            << QList<bool> {true, true, true, true} << tiny << QRect(100, 50, 0, 0);
    }

    void anchors_moveAndStretch()
    {
        QFETCH(QList<bool>, locks);
        QFETCH(QSize, content);
        QFETCH(QRect, expected);

        DesktopWindow window;
        window.SetWidth(400);
        window.SetHeight(300);
        auto *label = new DesktopLabel;
        window.AddControl(QStringLiteral("lbl"), label);
        label->SetBounds(100, 50, 80, 20);
        label->SetLocks(locks.at(0), locks.at(1), locks.at(2), locks.at(3));

        window.SetWidth(content.width());
        window.SetHeight(content.height());
        // The content size never drops below 64 x 64, whatever is asked for.
        QCOMPARE(window.ContentSize(), content.expandedTo(QSize(64, 64)));
        QCOMPARE(label->Widget()->geometry(), expected);

        // Back at the design size every control is where it was designed.
        window.SetWidth(400);
        window.SetHeight(300);
        QCOMPARE(label->Widget()->geometry(), QRect(100, 50, 80, 20));
    }

    void anchors_followUserResizeOfShownWindow()
    {
        DesktopWindow window;
        window.SetWidth(400);
        window.SetHeight(300);
        auto *label = new DesktopLabel;
        window.AddControl(QStringLiteral("lbl"), label);
        label->SetBounds(100, 50, 80, 20);
        label->SetLocks(false, false, true, true);
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A resize to 450 x 320 adds 50 and 20, so the right-and-bottom-locked label moves from
        // (100, 50) to (150, 70). The layout follows the resize event, so QTRY_COMPARE polls for
        // it.
        window.resize(450, 320);
        QTRY_COMPARE(label->Widget()->geometry(), QRect(150, 70, 80, 20));
    }

    void hostedObject_knowsItsWindowWeakly()
    {
        auto *window = new DesktopWindow;
        auto *hosted = new HostedProbe;
        QVERIFY(hosted->Window() == nullptr);
        window->AddControl(QStringLiteral("Hosted"), hosted);
        QCOMPARE(hosted->Window(), window);
        QCOMPARE(hosted->parent(), window);
        // A hosted non-control object is parented to the window but is absent from Controls().
        QVERIFY(window->Controls().isEmpty());
        QPointer<HostedProbe> watch = hosted;
        // The hosted object is a child of the window, so deleting the window deletes it too, and
        // the QPointer reads null.
        delete window;
        QVERIFY(watch.isNull());
    }

    void menuBar_liesOutsideTheContentArea()
    {
        DesktopWindow window;
        window.SetWidth(400);
        window.SetHeight(300);
        QPointer<QMenuBar> bar = new QMenuBar;
        bar->addMenu(QStringLiteral("File"));
        window.SetMenuBar(bar);
        QCOMPARE(bar->parent(), &window);
        // The menu bar sits above the content area. The content keeps its 400 x 300 design size,
        // and the window grows by the bar's height.
        QCOMPARE(window.ContentSize(), QSize(400, 300));
        QVERIFY(window.height() > 300);
        QCOMPARE(window.ContentArea()->geometry().top(), bar->sizeHint().height());
        QCOMPARE(bar->geometry(), QRect(0, 0, 400, bar->sizeHint().height()));
        window.SetMenuBar(nullptr);
        // Removing the bar returns the window to the content height. The bar itself is deleted
        // asynchronously, so QTRY_VERIFY waits for the QPointer to clear.
        QCOMPARE(window.height(), 300);
        QTRY_VERIFY(bar.isNull());
    }

    void sizeLimitsAndFixedSize()
    {
        DesktopWindow window;
        window.SetWidth(300);
        window.SetHeight(200);
        window.SetMaximumWidth(350);
        // The maximum width of 350 clamps a resize request of 1000.
        window.resize(1000, 1000);
        QCOMPARE(window.width(), 350);

        DesktopWindow fixed;
        fixed.SetResizeable(false);
        fixed.SetWidth(234);
        fixed.SetHeight(398);
        // A window that cannot be resized ignores resize() and drops the maximize button hint.
        fixed.resize(500, 500);
        QCOMPARE(fixed.ContentSize(), QSize(234, 398));
        QVERIFY(!(fixed.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void windowButtons_followTheDesignValues()
    {
        DesktopWindow window;
        window.SetHasCloseButton(false);
        window.SetHasMinimizeButton(false);
        window.SetHasMaximizeButton(false);
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        // The title hint stays even when all three buttons are turned off.
        QVERIFY(window.windowFlags() & Qt::WindowTitleHint);
    }

    void background_isPaintedOnlyWhenAsked()
    {
        DesktopWindow window;
        window.SetWidth(50);
        window.SetHeight(50);
        window.SetBackgroundColor(QColor(0xE9, 0xE9, 0xE9));
        // Setting a colour alone does not turn on background filling. Only
        // SetHasBackgroundColor(true) does, and then the grabbed centre pixel of the 50 x 50 area
        // shows the colour.
        QVERIFY(!window.ContentArea()->autoFillBackground());
        window.SetHasBackgroundColor(true);
        QCOMPARE(
            window.ContentArea()->grab().toImage().pixelColor(25, 25), QColor(0xE9, 0xE9, 0xE9));
    }

    void registry_returnsOpenWindowAndForgetsItOnClose()
    {
        ProbeWindow::built = 0;
        auto *first = WindowRegistry::Instance<ProbeWindow>();
        // A second Instance call returns the open window without building again, so built stays 1.
        QCOMPARE(WindowRegistry::Instance<ProbeWindow>(), first);
        QCOMPARE(ProbeWindow::built, 1);
        // Each class has its own instance.
        auto *other = WindowRegistry::Instance<SecondProbeWindow>();
        QVERIFY(static_cast<ProbeWindow *>(other) != first);
        // Building SecondProbeWindow also ran the inherited CreateControls and raised built to 2.
        // Setting it back to 1 lets the next check expect exactly one new build.
        ProbeWindow::built = 1;

        QPointer<ProbeWindow> closed = first;
        // Close removes the window from the registry at once, so Existing returns null and
        // Instance builds a fresh window, which raises built to 2.
        first->Close();
        // Forgotten at once, although Qt deletes it only later.
        QVERIFY(!closed.isNull());
        QVERIFY(WindowRegistry::Existing<ProbeWindow>() == nullptr);
        auto *fresh = WindowRegistry::Instance<ProbeWindow>();
        QVERIFY(fresh != closed.data());
        QCOMPARE(ProbeWindow::built, 2);
        QTRY_VERIFY(closed.isNull());

        // A hidden window is still the open one.
        fresh->Hide();
        QCOMPARE(WindowRegistry::Instance<ProbeWindow>(), fresh);
    }

    void registry_failedBuildLeavesNoWindow()
    {
        ProbeWindow::failInControls = true;
        // The build exception propagates out of Instance, and the half-built window is not kept as
        // the open instance.
        QVERIFY_THROWS_EXCEPTION(RuntimeException, WindowRegistry::Instance<ProbeWindow>());
        QVERIFY(WindowRegistry::Existing<ProbeWindow>() == nullptr);
    }

    void closing_isRaisedOnceAndHandlerExceptionStopped()
    {
        DesktopWindow window;
        int closings = 0;
        // The handler throws on every call. The window catches the exception and logs it, so Close
        // still completes.
        window.Closing = [&] {
            ++closings;
            throw RuntimeException(QStringLiteral("handler failed"));
        };
        window.Show();
        DebugLogCapture log;
        window.Close();
        // A second Close on a window already closed does not raise Closing again, so closings
        // stays 1.
        window.Close();
        QCOMPARE(closings, 1);
        QCOMPARE(log.lines(),
            QStringList {"Unhandled exception in DesktopWindow.Closing: handler failed"});
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestDesktopWindow)
#include "tst_desktopwindow.moc"
