#pragma once

class QIcon;

// The program's icon in every size built into the executable.
QIcon ProgramIcon();
