// The song text logic never reaches for a widget.
#include "platform/widgets/DesktopLabel.h"

int main()
{
    return 0;
}
