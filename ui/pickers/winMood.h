#pragma once

#include "ui/pickers/PickerWindow.h"

class DesktopLabel;

// The mood picker: builds the main window's mood field from six categories
// of moods.
class winMood final : public PickerWindow {
    Q_OBJECT

public:
    winMood();
    ~winMood() override;
    Q_DISABLE_COPY_MOVE(winMood)

    // The open mood picker, or a new one.
    static winMood *Instance();

    // Each control by its name, in creation order (btnCancel and btnSave
    // are the picker's own). The first row's Use button lacks the "H" that
    // its popup and label carry.
    DesktopLabel *lblMood() const;
    DesktopTextArea *txtMood() const;
    DesktopCustomButton *btnUseighEnergyIntense() const;
    DesktopPopupMenu *popHighEnergyIntense() const;
    DesktopLabel *lblHighEnergyIntense() const;
    DesktopCustomButton *btnUseDarkAndSerious() const;
    DesktopPopupMenu *popDarkAndSerious() const;
    DesktopLabel *lblDarkAndSerious() const;
    DesktopCustomButton *btnUsePositiveAndPlayful() const;
    DesktopPopupMenu *popPositiveAndPlayful() const;
    DesktopLabel *lblPositiveAndPlayful() const;
    DesktopCustomButton *btnUseAtmosphericAndSpatial() const;
    DesktopPopupMenu *popAtmosphericAndSpatial() const;
    DesktopLabel *lblAtmosphericAndSpatial() const;
    DesktopCustomButton *btnUseCharacterDriven() const;
    DesktopPopupMenu *popCharacterDriven() const;
    DesktopLabel *lblCharacterDriven() const;
    DesktopCustomButton *btnUseUsefulModifiers() const;
    DesktopPopupMenu *popUsefulModifiers() const;
    DesktopLabel *lblUsefulModifiers() const;

    DesktopTextArea *PickerTextArea() const override { return txtMood(); }

    // The Use handlers, one per category row, each reading its own row's
    // popup.
    void btnUseighEnergyIntense_Pressed(DesktopCustomButton *sender);
    void btnUseDarkAndSerious_Pressed(DesktopCustomButton *sender);
    void btnUsePositiveAndPlayful_Pressed(DesktopCustomButton *sender);
    void btnUseAtmosphericAndSpatial_Pressed(DesktopCustomButton *sender);
    void btnUseCharacterDriven_Pressed(DesktopCustomButton *sender);
    void btnUseUsefulModifiers_Pressed(DesktopCustomButton *sender);
};
