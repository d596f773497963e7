// The platform knows none of the program's windows.
#include "ui/controls/ControlBuilding.h"

int main()
{
    return 0;
}
