#pragma once

#include "platform/widgets/DesktopWindow.h"
#include "ui/pickers/PickerShape.h"

class DesktopCustomButton;
class DesktopPopupMenu;
class DesktopTextArea;

// A picker: a small window, opened from a "•••" button of the main window
// and never modal, in which the user builds the text of one main-window
// field from categorised lists. It copies the field when it opens, appends
// a category's selected row at each Use, writes the field back on SAVE and
// discards its text on CANCEL. Both close it; the next "•••" press builds a
// fresh window.
//
// Everything a picker shows comes from its PickerShape. A picker class
// derives from this, passes its shape, and adds the accessors and Use
// handlers that bear its controls' names; CANCEL, SAVE and the opening copy
// are the same operations for every picker.
//
// A picker that is closed any other way (by the window manager, or with
// the application) writes nothing back, like CANCEL.
class PickerWindow : public DesktopWindow {
    Q_OBJECT

public:
    ~PickerWindow() override;
    Q_DISABLE_COPY_MOVE(PickerWindow)

    const PickerShape &Shape() const { return m_shape; }

    DesktopCustomButton *btnCancel() const;
    DesktopCustomButton *btnSave() const;
    // The text area the picker builds its text in; each picker class names
    // it after itself.
    virtual DesktopTextArea *PickerTextArea() const = 0;

    // Empties the text area and closes the picker; the main window is not
    // touched.
    void btnCancel_Pressed(DesktopCustomButton *sender);
    // Writes the text area into the main-window field unchanged, empties
    // the area and closes the picker.
    void btnSave_Pressed(DesktopCustomButton *sender);
    // Copies the main-window field into the text area of a new picker.
    void Event_Opening();

    // A category row's Use handler as the shape holds it, made from the
    // picker class's own member.
    template<typename Picker>
    static auto UseHandler(void (Picker::*handler)(DesktopCustomButton *sender))
    {
        return [handler](PickerWindow &window, DesktopCustomButton *sender) {
            (dynamic_cast<Picker &>(window).*handler)(sender);
        };
    }

protected:
    explicit PickerWindow(const PickerShape &shape);

    // What every Use handler does with its own row's popup: appends the
    // selected row at the end of the text, after ", " unless the text is
    // empty. Nothing is trimmed and repeats are welcome.
    void UseRow(DesktopPopupMenu *popup);

    void _Layout() override;
    void CreateControls() override;
    void _CreateControls0();

private:
    const PickerShape &m_shape;
};
