// TClassMainForm_5E14120: the main window with its property values, the
// finishing calls and the teardown.
#include "app/vexaMainForm_5E14120.h"

#include <optional>

#include "embedded/vexa_png.h"
#include "platform/image.h"

TClassMainForm_5E14120* MainAssembly = nullptr;

TClassMainForm_5E14120::TClassMainForm_5E14120() {
    // 1.
    MainAssembly = this;

    // 2. The main form.
    MainForm = new TVexaMainForm(nullptr);
    {
        TVexaMainForm& f = *MainForm;
        f.Left = 0;
        f.Top = 0;
        f.Width = 437;
        f.Height = 403;
        f.Align = 0;
        f.AnchorLeft = true;
        f.AnchorTop = true;
        f.AnchorRight = false;
        f.AnchorBottom = false;
        f.MarginLeft = 0;
        f.MarginTop = 0;
        f.MarginRight = 0;
        f.MarginBottom = 0;
        f.Spacing = 0;
        f.MaxWidth = 0;
        f.MaxHeight = 0;
        f.MinWidth = 0;
        f.MinHeight = 0;
        f.Color = 0xFF00000F;  // system colour 15, button face
        MakeFontRec("MS Sans Serif", 8, 0, 0x000000, 1, f.Font);
        f.ParentFont = false;
        f.Visible = true;
        f.Enabled = true;
        f.Cursor = 0;
        f.TabOrder = 0;
        f.EdgeStyle = 1;
        f.FrameStyle = 0;
        f.Hint.clear();
        f.AlphaBlend = 255;
        f.SetCaption("Ormic v1.0 demo");
        f.SetBorderStyle(2);  // caption, system menu, sizing frame, minimize and maximize boxes
        f.WindowState = 0;
        std::optional<plat::PImage> icon = plat::DecodeImage(vexa_png, vexa_png_size);
        f.SetIcon(icon ? &*icon : nullptr);
        f.SetAppToolWindow(false);
        f.DragByClient = false;
        f.KeyPreview = true;
        f.MouseCapture = false;
        f.ClientSizing = false;
        f.Init();
    }

    // 3. --- the calculator fields are created, configured and linked here ---

    // 4. Finish every component in creation order.
    MainForm->AttachHint(nullptr);
    MainForm->AttachLayoutManager(nullptr);
    // --- the calculator fields are finished here, in their creation order ---

    // 5. Tab and Shift+Tab move the focus among the tab stops.
    MainForm->Control->EnableTabNavigation();
}

void TClassMainForm_5E14120::Destroy() {
    // --- the calculator fields are destroyed here, in reverse order of creation ---
    MainForm->Destroy();
    MainForm = nullptr;
    if (MainAssembly == this) MainAssembly = nullptr;
    delete this;
}
