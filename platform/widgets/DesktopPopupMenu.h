#pragma once

#include "platform/widgets/DesktopUIControl.h"

#include <QComboBox>

// A drop-down list of fixed rows, one of which is selected.
class DesktopPopupMenu final : public QComboBox, public DesktopUIControl {
    Q_OBJECT

public:
    explicit DesktopPopupMenu(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopPopupMenu)

    // Replaces the rows with those of a text whose rows are separated by
    // CR LF; nothing is trimmed or dropped. An empty text gives no rows.
    void SetInitialValue(const QString &rows);
    void AddRow(const QString &text);
    void RemoveAllRows();
    int RowCount() const { return count(); }
    // Throws OutOfBoundsException for an index with no row.
    QString RowTextAt(int index) const;

    // -1 when no row is selected.
    int SelectedRowIndex() const { return currentIndex(); }
    // -1 selects no row; any other index with no row throws
    // OutOfBoundsException and leaves the selection as it was.
    void SetSelectedRowIndex(int index);
    // The selected row's text, or the empty text when none is selected.
    QString SelectedRowText() const;
};
