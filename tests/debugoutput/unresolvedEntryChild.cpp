// Reaches the placeholder of an unbound entry, as a broken facade would.

#include "zudynlib/dynload.h"

int main()
{
    zudynlib::unresolvedEntry();
}
