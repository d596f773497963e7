// The file formats know nothing of prompts.
#include "generation/SongForm.h"

int main()
{
    return 0;
}
