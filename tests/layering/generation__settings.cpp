// The song text logic reads no settings and needs no network.
#include "platform/Settings.h"

int main()
{
    return 0;
}
