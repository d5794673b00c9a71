/*
 * Swaps a drawing tool into a device context for a scope.
 */
#include "SelectedGdiObject.h"

namespace services {

SelectedGdiObject::SelectedGdiObject(HDC dc, GdiTool tool)
    : dc_(dc), tool_(tool), previous_(SelectObject(dc, tool.object))
{
}

SelectedGdiObject::~SelectedGdiObject()
{
    // Put back first: a pen or brush must not be deleted while still selected.
    SelectObject(dc_, previous_);
    if (tool_.owned)
        DeleteObject(tool_.object);
}

}  // namespace services
