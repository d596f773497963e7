// The song text logic works on values, not on files.
#include "storage/PresetFile.h"

int main()
{
    return 0;
}
