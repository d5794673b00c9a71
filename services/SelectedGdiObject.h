#pragma once

#include <windows.h>

namespace services {

// A pen, brush or font for a device context: one made for a drawing call,
// deleted after it, or one of the system's stock objects, which is never
// deleted.
struct GdiTool {
    HGDIOBJ object;
    bool owned;
};

// A tool selected into a device context for the lifetime of this object;
// the context's previous tool is selected again afterwards, and an owned
// tool deleted then.
class SelectedGdiObject {
public:
    SelectedGdiObject(HDC dc, GdiTool tool);
    ~SelectedGdiObject();
    SelectedGdiObject(const SelectedGdiObject&) = delete;
    SelectedGdiObject& operator=(const SelectedGdiObject&) = delete;

private:
    HDC dc_;
    GdiTool tool_;
    HGDIOBJ previous_;
};

}  // namespace services
