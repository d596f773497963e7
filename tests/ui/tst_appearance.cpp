#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/main_window/winMain.h"

#include <QFontInfo>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

// The families the install script brings: Carlito stands in for Calibri,
// Liberation Sans is the system font.
const QStringList InstalledFamilies = {
    QStringLiteral("Carlito"), QStringLiteral("Liberation Sans")};

struct Caption {
    QString text;
    // The room the control leaves its text.
    QRect box;
};

// The text a control shows (a popup menu's widest row) and the room it has
// for it; an empty text for a control without a caption.
Caption captionOf(QWidget *widget)
{
    if (auto *label = qobject_cast<DesktopLabel *>(widget))
        return {label->Text(), label->contentsRect()};
    if (auto *box = qobject_cast<DesktopCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return {
            box->text(), box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box)};
    }
    if (auto *button = qobject_cast<DesktopCustomButton *>(widget)) {
        // The one-pixel border takes a pixel on each side.
        return {button->text(), button->rect().adjusted(1, 1, -1, -1)};
    }
    if (auto *popup = qobject_cast<DesktopPopupMenu *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(popup);
        QString longest;
        for (int i = 0; i < popup->count(); ++i) {
            if (popup->fontMetrics().horizontalAdvance(popup->itemText(i))
                > popup->fontMetrics().horizontalAdvance(longest))
                longest = popup->itemText(i);
        }
        return {longest,
            popup->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup)};
    }
    return {};
}

} // namespace

class TestAppearance : public QObject {
    Q_OBJECT

    WindowFixture ui;
    winMain *window = nullptr;

private slots:
    void init() { window = ui.mainWindow(); }

    void cleanup() { ui.reset(); }

    void mainWindow_everyCaptionFitsItsBoxInTheInstalledFonts()
    {
        QStringList problems;
        QStringList measured;
        for (DesktopUIControl *control : window->Controls()) {
            QWidget *widget = control->Widget();
            const Caption caption = captionOf(widget);
            if (caption.text.isEmpty())
                continue;
            const QString name = widget->objectName();
            measured << name;
            const QString family = QFontInfo(widget->font()).family();
            if (!InstalledFamilies.contains(family))
                problems << QStringLiteral("%1 is drawn in %2").arg(name, family);
            // The advance holds the letters' spacing; the ink alone, a line
            // of a large font being taller than its letters, must fit
            // upright.
            const QFontMetrics metrics(widget->font());
            const int width = metrics.horizontalAdvance(caption.text);
            const int height = metrics.tightBoundingRect(caption.text).height();
            if (width > caption.box.width() || height > caption.box.height()) {
                problems << QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
                                .arg(name, caption.text)
                                .arg(width)
                                .arg(height)
                                .arg(caption.box.width())
                                .arg(caption.box.height());
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
        // Each kind of captioned control was measured.
        for (const char *name : {"lblHeading", "ckbPreChorus", "btnGenerate"})
            QVERIFY2(measured.contains(QLatin1String(name)), name);
    }

    void mainWindow_textAreasHideTheirSelectionWithoutTheFocus()
    {
        QStringList areas;
        for (DesktopUIControl *control : window->Controls()) {
            if (auto *area = dynamic_cast<DesktopTextArea *>(control)) {
                areas << area->objectName();
                QVERIFY2(area->HideSelection(), qPrintable(area->objectName()));
            }
        }
        QVERIFY(areas.contains(QStringLiteral("txtDodizoResults")));
        QVERIFY(areas.contains(QStringLiteral("txtStyle")));
    }
};

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
