#include "ui/main_window/winMain.h"

#include "ui/controls/RequiredControl.h"

#include "platform/Exceptions.h"
#include "platform/Text.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"

#include <QRegularExpression>

#include <algorithm>

// What the tempo, verse-count and style fields do as the user types.
//
// Writing a field's text raises its TextChanged again before the write
// returns, so each handler also runs nested inside its own writes. The
// nested run finds digits only and writes nothing, or (verse count) writes
// "4" or "1" once, so the nesting ends after at most three levels.

namespace {

// Removes every character but the ASCII digits, keeping the caret where it
// stood relative to the characters that remain.
void keepDigitsOnly(DesktopTextField *field)
{
    const int caret = field->hasSelectedText() ? field->selectionStart() : field->CaretPosition();
    const qsizetype lengthBefore = field->Text().size();

    static const QRegularExpression nonDigit(QStringLiteral("[^0-9]"));
    QString digits = field->Text();
    digits.remove(nonDigit);
    if (digits == field->Text())
        return;

    field->SetText(digits);
    const qsizetype lengthAfter = field->Text().size();
    field->SetCaretPosition(std::max<int>(0, caret + static_cast<int>(lengthAfter - lengthBefore)));
}

// The field's text read as a whole number; empty reads as 0. A number too
// long for 64 bits saturates, so it still counts as above any limit.
qint64 valueOf(const DesktopTextField *field)
{
    return Text::leadingInteger(field->Text());
}

} // namespace

void winMain::txtTempo_TextChanged(DesktopTextField *sender)
{
    keepDigitsOnly(sender);
}

void winMain::txtVerseCount_TextChanged(DesktopTextField *sender)
{
    keepDigitsOnly(sender);
    if (valueOf(sender) > 4)
        sender->SetText(QStringLiteral("4"));
    if (valueOf(sender) <= 0)
        sender->SetText(QStringLiteral("1"));
}

// The press always goes on to the area, which places the caret as usual.
bool winMain::txtStyle_MouseDown(DesktopTextArea *, int, int)
{
    ClearStylePlaceholder();
    return false;
}

const QString &winMain::StylePlaceholderText()
{
    return SongText::stylePlaceholderText();
}

// The whole text, any letter case, nothing trimmed: a style with a blank
// after it is the user's own text and stays.
void winMain::ClearStylePlaceholder()
{
    DesktopTextArea *style = requiredControl(txtStyle(), "txtStyle");
    if (Text::equalsCI(style->Text(), StylePlaceholderText())) {
        style->SetText(QString());
        style->SetTextColor(QColor(0x00, 0x00, 0x00));
    }
}
