/*
 * Declares a check box that is also a DesktopUIControl, with its caption, a boolean Value and a
 * three-way VisualState, all read from and written to Qt's check state.
 */
#pragma once

#include "platform/widgets/DesktopUIControl.h"

#include <QCheckBox>

// A check box with its caption.
class DesktopCheckBox final : public QCheckBox, public DesktopUIControl {
    Q_OBJECT

public:
    enum class VisualStates { Unchecked = 0, Checked = 1, Indeterminate = 2 };

    explicit DesktopCheckBox(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopCheckBox)

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    // True when checked.
    bool Value() const { return checkState() == Qt::Checked; }
    // SetValue never produces the partial state but does replace one; Value reads an Indeterminate
    // box as false.
    void SetValue(bool value) { setCheckState(value ? Qt::Checked : Qt::Unchecked); }
    VisualStates VisualState() const;
    void SetVisualState(VisualStates state);
};
