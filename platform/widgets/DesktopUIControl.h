#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QFont;
class QWidget;
class DesktopWindow;

// Horizontal alignment of a control's text. Default is the platform's
// choice, which is left here.
enum class TextAlignments { Default = 0, Left = 1, Center = 2, Right = 3 };

// What every control of a window shares: its name, its design rectangle and
// the window edges it is locked to, its tab order, state and font. Each
// control class derives from the Qt widget it stands on and from this.
//
// Positions are logical pixels in the window's content area. A control keeps
// the rectangle it was given together with the content size at that moment;
// the window moves and stretches it from those two by its locks alone.
class DesktopUIControl {
public:
    virtual ~DesktopUIControl();
    DesktopUIControl(const DesktopUIControl &) = delete;
    DesktopUIControl &operator=(const DesktopUIControl &) = delete;

    QWidget *Widget() const { return m_widget; }

    // The control's name, which is also its Qt objectName.
    QString Name() const;
    void SetName(const QString &name);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    bool LockLeft() const { return m_lockLeft; }
    bool LockTop() const { return m_lockTop; }
    bool LockRight() const { return m_lockRight; }
    bool LockBottom() const { return m_lockBottom; }
    void SetLockLeft(bool locked);
    void SetLockTop(bool locked);
    void SetLockRight(bool locked);
    void SetLockBottom(bool locked);
    void SetLocks(bool left, bool top, bool right, bool bottom);

    int TabIndex() const { return m_tabIndex; }
    void SetTabIndex(int index) { m_tabIndex = index; }
    // Whether the Tab key moves the focus here. A control that is no tab
    // stop can still take the focus by a click, if its kind takes focus.
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop);

    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    QString Tooltip() const;
    void SetTooltip(const QString &tooltip);

    // "System" (or an empty name) is SystemFontFamily(), and a size of 0 the
    // application's default size. Sizes count logical pixels, like the
    // control's position and size.
    static QString SystemFontFamily() { return QStringLiteral("Liberation Sans"); }
    QString FontName() const { return m_fontName; }
    void SetFontName(const QString &name);
    double FontSize() const { return m_fontSize; }
    void SetFontSize(double points);
    bool Bold() const;
    void SetBold(bool bold);
    bool Italic() const;
    void SetItalic(bool italic);
    bool Underline() const;
    void SetUnderline(bool underline);
    // All of the font at once, in one change of the widget's font.
    void SetFont(const QString &name, double size, bool bold, bool italic, bool underline);

    // The window the control is registered with, or none.
    DesktopWindow *Window() const;

protected:
    explicit DesktopUIControl(QWidget *widget);

private:
    friend class DesktopWindow;

    void attach(DesktopWindow *window);
    void layoutIn(const QSize &contentSize);
    void rebase();
    void applyFontFamilyAndSize();
    void resolveFamilyAndSize(QFont &font) const;

    QWidget *m_widget;
    QPointer<DesktopWindow> m_window;
    QRect m_designRect;
    QSize m_referenceSize;
    bool m_lockLeft = true;
    bool m_lockTop = true;
    bool m_lockRight = false;
    bool m_lockBottom = false;
    int m_tabIndex = 0;
    bool m_tabStop = true;
    QString m_fontName;
    double m_fontSize = 0;
};
