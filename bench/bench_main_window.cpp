// Building the main window against building a window of the same plain Qt
// widgets (same places, fonts and texts): the platform layer's share of the
// cost. The budget: at most 1.5 times the plain window.
//
// Run by hand: build/bench/bench_main_window

#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopRectangle.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "ui/main_window/winMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

// One control of the main window, recorded so that the plain benchmark can rebuild it without the
// platform layer.
struct PlainControl {
    // Creates the plain widget as a child of the given parent; it is called once per control in
    // every iteration, so it holds copied values, not pointers into the window it was read from.
    std::function<QWidget *(QWidget *parent)> make;
    QRect geometry;
    QFont font;
    // The colours the control was given, if any, and its tooltip: the
    // plain window looks the same.
    bool hasPalette = false;
    // Applied only when hasPalette is set, so controls that kept the default colours get no
    // palette of their own.
    QPalette palette;
    QString tooltip;
};

// The main window's controls described as plain Qt widgets.
std::vector<PlainControl> plainControlsLikeTheMainWindow()
{
    // A real main window is built once to read its controls; it is destroyed on return, which is
    // why every make lambda captures copies of texts.
    winMain window;
    window.Construct();
    std::vector<PlainControl> controls;
    for (DesktopUIControl *control : window.Controls()) {
        QWidget *widget = control->Widget();
        PlainControl plain;
        plain.geometry = widget->geometry();
        plain.font = widget->font();
        plain.hasPalette = widget->testAttribute(Qt::WA_SetPalette);
        plain.palette = widget->palette();
        plain.tooltip = widget->toolTip();
        // The casts are tried in this order and the first match decides; a control of none of
        // these kinds becomes an empty QWidget, so the plain window keeps the same count and
        // places.
        if (auto *label = dynamic_cast<DesktopLabel *>(control)) {
            const QString text = label->Text();
            plain.make = [text](QWidget *parent) {
                return new QLabel(text, parent);
            };
        } else if (auto *field = dynamic_cast<DesktopTextField *>(control)) {
            const QString text = field->Text();
            const QString hint = field->placeholderText();
            plain.make = [text, hint](QWidget *parent) {
                auto *edit = new QLineEdit(text, parent);
                edit->setPlaceholderText(hint);
                return edit;
            };
        } else if (auto *area = dynamic_cast<DesktopTextArea *>(control)) {
            const QString text = area->Text();
            plain.make = [text](QWidget *parent) {
                return new QPlainTextEdit(text, parent);
            };
        } else if (auto *popup = dynamic_cast<DesktopPopupMenu *>(control)) {
            QStringList rows;
            for (int i = 0; i < popup->RowCount(); ++i)
                rows << popup->RowTextAt(i);
            plain.make = [rows](QWidget *parent) {
                auto *combo = new QComboBox(parent);
                combo->addItems(rows);
                return combo;
            };
        } else if (auto *box = dynamic_cast<DesktopCheckBox *>(control)) {
            const QString caption = box->Caption();
            plain.make = [caption](QWidget *parent) {
                auto *check = new QCheckBox(caption, parent);
                // Every plain check box is built checked, whatever the source box held.
                check->setChecked(true);
                return check;
            };
        } else if (auto *button = dynamic_cast<DesktopCustomButton *>(control)) {
            const QString caption = button->Caption();
            plain.make = [caption](QWidget *parent) {
                return new QPushButton(caption, parent);
            };
        } else {
            plain.make = [](QWidget *parent) {
                return new QWidget(parent);
            };
        }
        controls.push_back(plain);
    }
    return controls;
}

void BM_BuildMainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        // Each iteration builds and destroys a full window; processEvents handles the events the
        // build posted, so their cost is timed too.
        winMain window;
        window.Construct();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BuildMainWindow)->Unit(benchmark::kMillisecond);

void BM_BuildPlainWindow(benchmark::State &state)
{
    // Read once before the timed loop, so building the real window is not counted in the plain
    // row.
    const std::vector<PlainControl> controls = plainControlsLikeTheMainWindow();
    for (auto _ : state) {
        QWidget window;
        window.resize(1058, 688);
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(QColor(0xE9, 0xE9, 0xE9)));
        for (const PlainControl &control : controls) {
            QWidget *widget = control.make(&window);
            widget->setGeometry(control.geometry);
            widget->setFont(control.font);
            // setPalette is only called where the source control had set one, matching the
            // hasPalette record.
            if (control.hasPalette)
                widget->setPalette(control.palette);
            if (!control.tooltip.isEmpty())
                widget->setToolTip(control.tooltip);
        }
        // The window is shown and its posted events are handled inside the timed loop, so showing
        // counts in the plain row.
        window.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BuildPlainWindow)->Unit(benchmark::kMillisecond);

} // namespace
