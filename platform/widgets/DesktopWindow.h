#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QMenuBar>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class DesktopUIControl;

// A top-level window: its own design-time values (content size and limits,
// title, window buttons, background), a registry of the objects it owns by
// name in creation order, and the anchoring of its controls.
//
// A subclass builds itself in Construct(): _Layout() sets the window's own
// values, CreateControls() makes its objects, AddMenuHandlers() binds menu
// commands, then Opening is raised and the window is shown if Visible.
// Creation order is stacking order: each control added lies above the ones
// added before it.
class DesktopWindow : public QWidget {
    Q_OBJECT

public:
    // Where the window opens the first time it is shown.
    enum class Locations {
        Default = 0,
        ParentWindow = 1,
        MainScreen = 2,
        ParentWindowOrMainScreen = 3
    };

    explicit DesktopWindow(QWidget *parent = nullptr);
    ~DesktopWindow() override;
    Q_DISABLE_COPY_MOVE(DesktopWindow)

    // Runs the construction hooks once; a second call does nothing. An
    // exception from a hook passes on unchanged and leaves the window
    // partly built and not shown.
    void Construct();
    bool IsConstructed() const { return m_constructed; }

    // Window events, set by the owner (usually the subclass itself).
    std::function<void()> Opening;
    std::function<void()> Closing;

    // Registers an object under a name that is unique in this window and
    // takes ownership of it. A control (a DesktopUIControl) is placed in the
    // content area above every control registered before it; any other
    // QObject is hosted beside the controls; one that is a DesktopPaneChild
    // is told its window.
    void AddControl(const QString &name, QObject *object);
    // The object registered under the name, or none.
    QObject *ControlByName(const QString &name) const;
    // The object registered under the name if it is a T, else none.
    template<typename T>
    T *ControlByName(const QString &name) const
    {
        return dynamic_cast<T *>(ControlByName(name));
    }

    // Every registered object, controls and hosted objects, in creation order.
    int ObjectCount() const { return static_cast<int>(m_objects.size()); }
    QObject *ObjectAt(int index) const;
    QString ObjectNameAt(int index) const;
    // The user-interface controls alone, in creation order.
    QList<DesktopUIControl *> Controls() const;

    // The content area's size (the window less its menu bar and frame).
    QSize ContentSize() const { return m_contentSize; }
    int Width() const { return m_contentSize.width(); }
    int Height() const { return m_contentSize.height(); }
    void SetWidth(int width);
    void SetHeight(int height);
    int MinimumWidth() const { return m_minimumSize.width(); }
    int MinimumHeight() const { return m_minimumSize.height(); }
    int MaximumWidth() const { return m_maximumSize.width(); }
    int MaximumHeight() const { return m_maximumSize.height(); }
    void SetMinimumWidth(int width);
    void SetMinimumHeight(int height);
    void SetMaximumWidth(int width);
    void SetMaximumHeight(int height);

    QString Title() const { return windowTitle(); }
    void SetTitle(const QString &title) { setWindowTitle(title); }
    int Type() const { return m_type; }
    void SetType(int type) { m_type = type; }
    bool HasCloseButton() const { return m_hasCloseButton; }
    void SetHasCloseButton(bool has);
    bool HasMaximizeButton() const { return m_hasMaximizeButton; }
    void SetHasMaximizeButton(bool has);
    bool HasMinimizeButton() const { return m_hasMinimizeButton; }
    void SetHasMinimizeButton(bool has);
    // No desktop this program runs on has a full-screen title-bar button;
    // the value is kept for callers that read it.
    bool HasFullScreenButton() const { return m_hasFullScreenButton; }
    void SetHasFullScreenButton(bool has) { m_hasFullScreenButton = has; }
    bool HasTitleBar() const { return m_hasTitleBar; }
    void SetHasTitleBar(bool has);
    bool Resizeable() const { return m_resizeable; }
    void SetResizeable(bool resizeable);
    bool FullScreen() const { return m_fullScreen; }
    void SetFullScreen(bool fullScreen);
    Locations DefaultLocation() const { return m_defaultLocation; }
    void SetDefaultLocation(Locations location) { m_defaultLocation = location; }

    // While the window is being built this is the design value that decides
    // whether Construct() shows it; afterwards it shows or hides the window.
    bool Visible() const;
    void SetVisible(bool visible);

    QColor BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const QColor &color);
    bool HasBackgroundColor() const { return m_hasBackgroundColor; }
    void SetHasBackgroundColor(bool has);

    // The Qt menu bar shown above the content area, or none. The window
    // takes it as its child and owns it; a bar it replaces is deleted.
    QMenuBar *MenuBar() const { return m_menuBar.data(); }
    void SetMenuBar(QMenuBar *menuBar);

    void Show();
    void Hide();
    // Closes the window: raises Closing, hides it and removes it from the
    // single-instance registry at once.
    void Close();

    QWidget *ContentArea() const { return m_content; }

protected:
    virtual void _Layout() { }
    virtual void CreateControls() { }
    virtual void AddMenuHandlers() { }

    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Entry {
        QString name;
        QPointer<QObject> object;
        DesktopUIControl *control = nullptr;
    };

    void applyWindowFlags();
    void applySizeLimits();
    void applyContentSize();
    void resizeContent(const QSize &content);
    void applyBackground();
    void applyTabOrder();
    void placeOnFirstShow();
    int menuBarHeight() const;

    QWidget *m_content = nullptr;
    QPointer<QMenuBar> m_menuBar;
    QList<Entry> m_objects;
    QHash<QString, int> m_indexByName;
    QSize m_contentSize {100, 100};
    QSize m_minimumSize {64, 64};
    QSize m_maximumSize {32000, 32000};
    QColor m_backgroundColor;
    int m_type = 0;
    Locations m_defaultLocation = Locations::Default;
    bool m_hasBackgroundColor = false;
    bool m_hasCloseButton = true;
    bool m_hasMaximizeButton = true;
    bool m_hasMinimizeButton = true;
    bool m_hasFullScreenButton = false;
    bool m_hasTitleBar = true;
    bool m_resizeable = true;
    bool m_fullScreen = false;
    bool m_visibleByDesign = true;
    bool m_constructing = false;
    bool m_constructed = false;
    bool m_placed = false;
    bool m_closing = false;
};
