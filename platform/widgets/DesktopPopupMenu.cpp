/*
 * Wraps a non-editable Qt combo box as a menu of text rows. Rows are filled from CR LF separated
 * text, added one at a time or cleared. Index lookups and selection changes check the index
 * against count() first, so a bad index throws instead of being passed to Qt.
 */
#include "platform/widgets/DesktopPopupMenu.h"

#include "platform/Exceptions.h"

DesktopPopupMenu::DesktopPopupMenu(QWidget *parent)
    : QComboBox(parent)
    , DesktopUIControl(this)
{
    setEditable(false);
}

void DesktopPopupMenu::SetInitialValue(const QString &rows)
{
    clear();
    // Splitting an empty text would give one empty row, hence the check.
    if (!rows.isEmpty())
        addItems(rows.split(QLatin1String("\r\n")));
}

void DesktopPopupMenu::AddRow(const QString &text)
{
    addItem(text);
}

void DesktopPopupMenu::RemoveAllRows()
{
    clear();
}

QString DesktopPopupMenu::RowTextAt(int index) const
{
    if (index < 0 || index >= count())
        throw OutOfBoundsException(QStringLiteral("The popup menu has no row %1.").arg(index));
    return itemText(index);
}

void DesktopPopupMenu::SetSelectedRowIndex(int index)
{
    if (index < -1 || index >= count())
        throw OutOfBoundsException(QStringLiteral("The popup menu has no row %1.").arg(index));
    setCurrentIndex(index);
}

QString DesktopPopupMenu::SelectedRowText() const
{
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}
