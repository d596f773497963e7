// The clients keep nothing on disk.
#include "storage/LyricFile.h"

int main()
{
    return 0;
}
