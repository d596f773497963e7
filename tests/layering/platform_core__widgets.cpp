// The platform's core needs no display.
#include "platform/widgets/DesktopWindow.h"

int main()
{
    return 0;
}
