#pragma once

#include "ui/pickers/PickerWindow.h"

class DesktopLabel;

// The style picker: builds the main window's style area from five
// categories of style terms. A main area that still shows the style
// placeholder counts as empty.
class winStyle final : public PickerWindow {
    Q_OBJECT

public:
    winStyle();
    ~winStyle() override;
    Q_DISABLE_COPY_MOVE(winStyle)

    // The open style picker, or a new one.
    static winStyle *Instance();

    // Each control by its name, in creation order (btnCancel and btnSave
    // are the picker's own). The first row's Use button carries an "i"
    // that its popup and label do not.
    DesktopLabel *lblStyle() const;
    DesktopTextArea *txtStyle() const;
    DesktopCustomButton *btnUseiVocalStylesAndDelivery() const;
    DesktopPopupMenu *popVocalStylesAndDelivery() const;
    DesktopLabel *lblVocalStylesAndDelivery() const;
    DesktopCustomButton *btnUseInstrumentalArrangement() const;
    DesktopPopupMenu *popInstrumentalArrangement() const;
    DesktopLabel *lblInstrumentalArrangement() const;
    DesktopCustomButton *btnUseAestheticsAndEras() const;
    DesktopPopupMenu *popAestheticsAndEras() const;
    DesktopLabel *lblAestheticsAndEras() const;
    DesktopCustomButton *btnUseRhythmAndGroove() const;
    DesktopPopupMenu *popRhythmAndGroove() const;
    DesktopLabel *lblRhythmAndGroove() const;
    DesktopCustomButton *btnUseFantasyAndRPG() const;
    DesktopPopupMenu *popFantasyAndRPG() const;
    DesktopLabel *lblFantasyAndRPG() const;

    DesktopTextArea *PickerTextArea() const override { return txtStyle(); }

    // The Use handlers, one per category row, each reading its own row's
    // popup.
    void btnUseiVocalStylesAndDelivery_Pressed(DesktopCustomButton *sender);
    void btnUseInstrumentalArrangement_Pressed(DesktopCustomButton *sender);
    void btnUseAestheticsAndEras_Pressed(DesktopCustomButton *sender);
    void btnUseRhythmAndGroove_Pressed(DesktopCustomButton *sender);
    void btnUseFantasyAndRPG_Pressed(DesktopCustomButton *sender);
};
