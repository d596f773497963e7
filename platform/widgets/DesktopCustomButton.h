#pragma once

#include "platform/widgets/DesktopUIControl.h"

#include <QAbstractButton>
#include <QColor>

#include <functional>

// A push button that draws itself in the colours it is given instead of the
// system's theme: a rounded face with a border and a centred caption, in a
// colour for each state (normal, held down, mouse over, disabled). The
// colours stay as given under a dark system palette; the separate dark-mode
// colour set is used only when SeparateDarkModeStyle is on.
class DesktopCustomButton final : public QAbstractButton, public DesktopUIControl {
    Q_OBJECT

public:
    // One complete set of colours.
    struct ColorSet {
        QColor ButtonColor; // face
        QColor ButtonDownColor; // face while held down
        QColor ButtonHoverColor; // face under the mouse, if HasHoverColor
        QColor DisabledButtonColor; // face while disabled
        QColor TextColor; // caption
        QColor DisabledTextColor; // caption while disabled
        QColor BorderColor;
        QColor DisabledBorderColor;
    };

    explicit DesktopCustomButton(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopCustomButton)

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);

    ColorSet Colors() const { return m_colors; }
    void SetColors(const ColorSet &colors);
    ColorSet DarkModeColors() const { return m_darkModeColors; }
    void SetDarkModeColors(const ColorSet &colors);
    bool SeparateDarkModeStyle() const { return m_separateDarkModeStyle; }
    void SetSeparateDarkModeStyle(bool separate);
    bool HasHoverColor() const { return m_hasHoverColor; }
    void SetHasHoverColor(bool has);
    bool HasBorder() const { return m_hasBorder; }
    void SetHasBorder(bool has);
    // The diameter of the corners' arcs.
    double ArcSize() const { return m_arcSize; }
    void SetArcSize(double size);
    // Off: the button never takes the keyboard focus and is pressed with the
    // pointer only.
    bool AcceptFocus() const { return m_acceptFocus; }
    void SetAcceptFocus(bool accept);

    // The colours in force now, after the state and the palette are taken
    // into account.
    QColor CurrentFaceColor() const;
    QColor CurrentTextColor() const;
    QColor CurrentBorderColor() const;

    // Raised once per click with the button.
    std::function<void(DesktopCustomButton *sender)> Pressed;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    const ColorSet &activeSet() const;

    ColorSet m_colors;
    ColorSet m_darkModeColors;
    bool m_separateDarkModeStyle = false;
    bool m_hasHoverColor = false;
    bool m_hasBorder = true;
    double m_arcSize = 8.0;
    bool m_acceptFocus = false;
};
