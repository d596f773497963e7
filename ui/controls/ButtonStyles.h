#pragma once

class DesktopCustomButton;

// The four looks of the program's custom-drawn buttons. Every such button,
// on the main window and on the pickers, wears one of them.
enum class ButtonStyle {
    Orange, // SAVE PRESETS, LOAD PRESETS, COPY, SAVE, the pickers' CANCEL
    Green, // Generate Suno, Generate MiniMax, the pickers' SAVE
    Yellow, // TAGS ONLY
    Pale, // the "•••" buttons, Clear Dodizo, every "Use" button
};

// Gives a button the settings all of them share (Calibri 14 bold caption,
// border, corner arc 8, no focus, no hover colour, no separate dark-mode
// look) and the colours of its style. Place, size, anchors, tab index and
// caption stay the caller's.
void ApplyButtonStyle(DesktopCustomButton *button, ButtonStyle style);
