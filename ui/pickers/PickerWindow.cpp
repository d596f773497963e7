#include "ui/pickers/PickerWindow.h"

#include "platform/Exceptions.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "ui/controls/ButtonStyles.h"
#include "ui/controls/ControlBuilding.h"
#include "ui/controls/RequiredControl.h"
#include "ui/main_window/winMain.h"

using namespace ControlBuilding;

namespace {

// Every picker is as wide as the others; their columns line up.
constexpr PickerSpan LabelColumn {20, 171};
constexpr PickerSpan PopupColumn {203, 385};
constexpr PickerSpan UseColumn {600, 65};
constexpr PickerSpan AreaLabelSpan {20, 44};
constexpr PickerSpan AreaSpan {76, 589};
constexpr int AreaHeight = 90;
constexpr int RowHeight = 20;
constexpr int ButtonHeight = 22;
constexpr PickerSpan SaveSpan {493, 80};
constexpr PickerSpan CancelSpan {585, 80};

const QString Separator = QStringLiteral(", ");

} // namespace

PickerWindow::PickerWindow(const PickerShape &shape)
    : m_shape(shape)
{
    Opening = [this] {
        Event_Opening();
    };
}

PickerWindow::~PickerWindow() = default;

DesktopCustomButton *PickerWindow::btnCancel() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnCancel"));
}

DesktopCustomButton *PickerWindow::btnSave() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnSave"));
}

void PickerWindow::btnCancel_Pressed(DesktopCustomButton *)
{
    requiredControl(PickerTextArea(), "picker text area")->SetText(QString());
    Close();
}

// No test of a generation in progress: the form lock is the main window's
// alone, and a picker that is open may write the field at any time.
void PickerWindow::btnSave_Pressed(DesktopCustomButton *)
{
    winMain *main = requiredControl(winMain::Instance(), "main window");
    DesktopTextArea *area = requiredControl(PickerTextArea(), "picker text area");
    m_shape.mainField.setText(*main, area->Text());
    area->SetText(QString());
    Close();
}

void PickerWindow::Event_Opening()
{
    DesktopTextArea *area = requiredControl(PickerTextArea(), "picker text area");
    const winMain *main = requiredControl(winMain::Instance(), "main window");
    const QString text = m_shape.mainField.text(*main);
    area->SetText(m_shape.openingText ? m_shape.openingText(text) : text);
}

// The row goes at the end whatever the caret or the selection, as an edit
// the user can take back, and the caret follows it so that typing goes on
// after the row.
void PickerWindow::UseRow(DesktopPopupMenu *popup)
{
    DesktopTextArea *area = requiredControl(PickerTextArea(), "picker text area");
    const QString row = requiredControl(popup, "category popup")->SelectedRowText();
    area->AddText(area->Text().isEmpty() ? row : Separator + row);
}

void PickerWindow::_Layout()
{
    SetBackgroundColor(QColor(0xE9, 0xE9, 0xE9));
    SetWidth(m_shape.size.width());
    SetHeight(m_shape.size.height());
    SetMinimumWidth(64);
    SetMinimumHeight(64);
    SetMaximumWidth(32000);
    SetMaximumHeight(32000);
    SetType(0);
    SetTitle(m_shape.title);
    SetHasCloseButton(false);
    SetHasMaximizeButton(false);
    SetHasMinimizeButton(false);
    SetHasFullScreenButton(false);
    SetHasTitleBar(true);
    SetResizeable(false);
    SetFullScreen(false);
    SetDefaultLocation(Locations::ParentWindow);
    SetVisible(true);
    // The colour is kept but not painted: a picker shows the platform's
    // own window background.
    SetHasBackgroundColor(false);
}

void PickerWindow::CreateControls()
{
    _CreateControls0();
}

// Creation order is tab order: each control's tab index is its place in
// it. Of all the controls only the popups are tab stops. Each row is built
// from right to left: Use button, popup, label.
void PickerWindow::_CreateControls0()
{
    int tabIndex = 0;
    const int buttonsTop = m_shape.buttonsTop;
    button(this, QStringLiteral("btnCancel"),
        {CancelSpan.left, buttonsTop, CancelSpan.width, ButtonHeight, Right | Bottom, tabIndex++},
        QStringLiteral("CANCEL"), ButtonStyle::Orange)
        ->Pressed = [this](DesktopCustomButton *sender) {
        btnCancel_Pressed(sender);
    };
    button(this, QStringLiteral("btnSave"),
        {SaveSpan.left, buttonsTop, SaveSpan.width, ButtonHeight, Right | Bottom, tabIndex++},
        QStringLiteral("SAVE"), ButtonStyle::Green)
        ->Pressed = [this](DesktopCustomButton *sender) {
        btnSave_Pressed(sender);
    };

    label(this, m_shape.areaLabelName,
        {AreaLabelSpan.left, m_shape.areaTop, AreaLabelSpan.width, RowHeight, Left | Top,
            tabIndex++},
        m_shape.areaLabelCaption, TextAlignments::Right);
    textArea(this, m_shape.areaName,
        {AreaSpan.left, m_shape.areaTop, AreaSpan.width, AreaHeight, Left | Top | Right,
            tabIndex++},
        Qt::black, 13, QString());

    int top = m_shape.firstRowTop;
    for (const PickerCategory &category : m_shape.categories) {
        if (!category.usePressed)
            throw RuntimeException(
                QStringLiteral("The category %1 has no Use handler.").arg(category.key));
        button(this, category.UseButtonName(),
            {UseColumn.left, top, UseColumn.width, ButtonHeight, Top | Right, tabIndex++},
            QStringLiteral("Use"), ButtonStyle::Pale)
            ->Pressed = [this, handler = category.usePressed](DesktopCustomButton *sender) {
            handler(*this, sender);
        };
        popupMenu(this, category.PopupName(),
            {PopupColumn.left, top, PopupColumn.width, RowHeight, Left | Top | Right, tabIndex++,
                true},
            QStringLiteral("System"), 0, category.rows, 0);
        const PickerSpan labelSpan = category.labelSpan.value_or(LabelColumn);
        label(this, category.LabelName(),
            {labelSpan.left, top, labelSpan.width, RowHeight, Left | Top, tabIndex++},
            category.caption, TextAlignments::Right);
        top += m_shape.rowSpacing;
    }
}
