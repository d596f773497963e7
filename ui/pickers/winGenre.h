#pragma once

#include "ui/pickers/PickerWindow.h"

class DesktopLabel;

// The genre picker: builds the main window's genre field from seven
// categories of genres.
class winGenre final : public PickerWindow {
    Q_OBJECT

public:
    winGenre();
    ~winGenre() override;
    Q_DISABLE_COPY_MOVE(winGenre)

    // The open genre picker, or a new one.
    static winGenre *Instance();

    // Each control by its name, in creation order (btnCancel and btnSave
    // are the picker's own).
    DesktopLabel *lblGenre() const;
    DesktopTextArea *txtGenre() const;
    DesktopCustomButton *btnUseRockMetal() const;
    DesktopPopupMenu *popRockMetal() const;
    DesktopLabel *lblRockMetal() const;
    DesktopCustomButton *btnUseElectronicDance() const;
    DesktopPopupMenu *popElectronicDance() const;
    DesktopLabel *lblElectronicDance() const;
    DesktopCustomButton *btnUsePopRnBSoul() const;
    DesktopPopupMenu *popPopRnBSoul() const;
    DesktopLabel *lblPopRnBSoul() const;
    DesktopCustomButton *btnUseHipHopRap() const;
    DesktopPopupMenu *popHipHopRap() const;
    DesktopLabel *lblHipHopRap() const;
    DesktopCustomButton *btnUseCountryFolkAmericana() const;
    DesktopPopupMenu *popCountryFolkAmericana() const;
    DesktopLabel *lblCountryFolkAmericana() const;
    DesktopCustomButton *btnUseJazzBlues() const;
    DesktopPopupMenu *popJazzBlues() const;
    DesktopLabel *lblJazzBlues() const;
    DesktopCustomButton *btnUseAtmosphericSoundtrack() const;
    DesktopPopupMenu *popAtmosphericSoundtrack() const;
    DesktopLabel *lblAtmosphericSoundtrack() const;

    DesktopTextArea *PickerTextArea() const override { return txtGenre(); }

    // The Use handlers, one per category row, each reading its own row's
    // popup.
    void btnUseRockMetal_Pressed(DesktopCustomButton *sender);
    void btnUseElectronicDance_Pressed(DesktopCustomButton *sender);
    void btnUsePopRnBSoul_Pressed(DesktopCustomButton *sender);
    void btnUseHipHopRap_Pressed(DesktopCustomButton *sender);
    void btnUseCountryFolkAmericana_Pressed(DesktopCustomButton *sender);
    void btnUseJazzBlues_Pressed(DesktopCustomButton *sender);
    void btnUseAtmosphericSoundtrack_Pressed(DesktopCustomButton *sender);
};
