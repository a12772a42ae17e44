/*
 * A top-level frame window for the viewer, holding a bar of two arrow buttons, a File menu and the
 * page for one file. The page is a child dialog built from an in-memory template, and a
 * page::PageWindow fills it for the current file. Create registers the window class once, sizes
 * the window to fit the page's design size plus the bar, and opens the first file. WindowProc
 * creates the ViewerFrame on WM_NCCREATE, keeps it in GWLP_USERDATA and deletes it on
 * WM_NCDESTROY. Open replaces the page, Layout places it below the bar, and UpdateTitleAndButtons
 * enables the arrows according to NeighbourFile. The message loop must pass every message through
 * PreTranslate, so that accelerators and Tab navigation reach the frame and its page.
 */
#include "viewer/viewer_frame.h"

#include <commdlg.h>
#include <shellapi.h>

#include <algorithm>
#include <new>
#include <vector>

#include "cli/file_list.h"
#include "page/win32/page_font.h"
#include "page/win32/wide_text.h"
#include "viewer/folder_navigation.h"
#include "viewer/viewer_ids.h"

namespace kelvane::viewer {

namespace {

// Sent to a child window after its top-level window's DPI changed.
constexpr UINT kDpiChangedAfterParent = 0x02E3;

// The module of the running program, so the class, icon and dialogs come from the executable's
// resources.
HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

// The page's dialog: an empty child dialog, a control parent so that Tab
// walks from the frame into the page's controls. Its size is the frame's
// business; PageWindow lays its controls out in whatever it gets.
const DLGTEMPLATE* PageTemplate() {
  // Built on first use and kept static, so the pointer handed to every later
  // CreateDialogIndirectParamW stays valid.
  static const std::vector<WORD> words = [] {
    std::vector<WORD> w;
    // A DWORD field of the template is stored as two WORDs, low half first.
    auto dword = [&](DWORD d) {
      w.push_back(LOWORD(d));
      w.push_back(HIWORD(d));
    };
    // Style, then extended style, open the DLGTEMPLATE. DS_SHELLFONT includes DS_SETFONT, which is
    // why a point size and a face name follow the caption.
    dword(DS_SHELLFONT | DS_CONTROL | WS_CHILD | WS_CLIPCHILDREN);
    dword(WS_EX_CONTROLPARENT);
    // No controls, at (0, 0), 369 x 244 units; no menu, class or caption;
    // an 8-point font.
    for (int v : {0, 0, 0, 369, 244, 0, 0, 0, 8}) w.push_back(static_cast<WORD>(v));
    for (const wchar_t* s = L"MS Shell Dlg"; *s; ++s) w.push_back(static_cast<WORD>(*s));
    w.push_back(0);
    return w;
  }();
  return reinterpret_cast<const DLGTEMPLATE*>(words.data());
}

// One table for every frame, created once and never destroyed. It turns Ctrl+O, PageUp and
// PageDown into WM_COMMAND with the same ids as the menu items and the arrow buttons.
HACCEL Accelerators() {
  static HACCEL table = [] {
    ACCEL keys[] = {
        {FVIRTKEY | FCONTROL, 'O', kIdOpen},
        {FVIRTKEY, VK_PRIOR, kIdPrevious},
        {FVIRTKEY, VK_NEXT, kIdNext},
    };
    return CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
  }();
  return table;
}

// The items share command ids with the accelerators and the bar's buttons, so one WM_COMMAND case
// serves all three. UpdateTitleAndButtons grays Previous and Next by these ids.
HMENU FrameMenu() {
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, kIdOpen, kOpenCaption);
  AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(file, MF_STRING, kIdPrevious, kPreviousCaption);
  AppendMenuW(file, MF_STRING, kIdNext, kNextCaption);
  AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(file, MF_STRING, kIdExit, kExitCaption);
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), kFileMenuCaption);
  return bar;
}

// "Kelvane が読めるファイル" with every extension the loader reads, then
// every file; pairs of NUL-terminated texts.
std::wstring OpenFilter() {
  // Each extension gets a leading '*', and the patterns are joined by ';'. For example, extensions
  // e1 and e2 give "*e1;*e2".
  std::wstring patterns;
  for (std::string_view ext : cli::kReadableExtensions) {
    if (!patterns.empty()) patterns += L';';
    patterns += L'*' + text::Utf8ToWide(ext);
  }
  std::wstring filter = kReadableFilesFilter;
  filter += L'\0' + patterns + L'\0';
  filter += kAllFilesFilter;
  // The explicit length 5 keeps both embedded NULs. With the string's own terminator this yields
  // the double NUL that ends a GetOpenFileNameW filter.
  filter += std::wstring(L"\0*.*\0", 5);
  return filter;
}

// The text after the last backslash or slash. For "C:\p\a.jpg" this is "a.jpg". With no separator,
// npos + 1 wraps to 0 and the whole path is returned.
std::wstring NameOf(const std::wstring& path) {
  return path.substr(path.find_last_of(L"\\/") + 1);
}

// The folder without its trailing separator, so "C:\p\a.jpg" gives "C:\p". A bare name or an empty
// path gives empty, which ChooseFile passes as no initial folder.
std::wstring FolderOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

// Shared by all frames: once QuitWhenClosed has been called, each frame destroyed afterwards posts
// WM_QUIT.
bool quit_on_close = false;

}  // namespace

ViewerFrame* ViewerFrame::Create(const std::wstring& file, int show) {
  // Registered once per process. A failed registration stays 0, so every Create returns nullptr.
  static const ATOM registered = [] {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = Instance();
    wc.hIcon = LoadIconW(Instance(), MAKEINTRESOURCEW(1));
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    // A system colour index plus one stands for that colour's brush, so the client area behind the
    // bar and the empty hint is erased in the button face colour.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kFrameClass;
    return RegisterClassExW(&wc);
  }();
  if (!registered) return nullptr;
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  HWND window = CreateWindowExW(WS_EX_ACCEPTFILES, kFrameClass, kProductName, style,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                                FrameMenu(), Instance(), nullptr);
  if (!window) return nullptr;
  // WindowProc stored the frame during WM_NCCREATE, and WM_CREATE has already built the bar, so
  // both are ready here.
  auto* frame = reinterpret_cast<ViewerFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // The page at its design size below the bar.
  RECT r = {0, 0, frame->S(page::kPageDesignSize.cx),
            frame->S(page::kPageDesignSize.cy) + frame->S(kBarHeight)};
  // Grows the wanted client rectangle by the caption, border and menu (TRUE) to get the window
  // size.
  AdjustWindowRectEx(&r, style, TRUE, WS_EX_ACCEPTFILES);
  SetWindowPos(window, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Opened before ShowWindow, so the first paint already shows the page. An empty name leaves the
  // empty hint.
  if (!file.empty()) frame->Open(file);
  ShowWindow(window, show);
  UpdateWindow(window);
  return frame;
}

void ViewerFrame::QuitWhenClosed() { quit_on_close = true; }

ViewerFrame::ViewerFrame(HWND window) : window_(window) {}

// The font is the only GDI object the frame owns; the buttons and the page are child windows
// destroyed with the frame's window.
ViewerFrame::~ViewerFrame() {
  if (font_) DeleteObject(font_);
}

// Design units to pixels at dpi_, which WM_DPICHANGED updates, so every layout value follows a DPI
// change.
int ViewerFrame::S(int design) const { return page::Scale(design, dpi_); }

void ViewerFrame::CreateBar() {
  // The buttons are created at zero size; Layout places them and ApplyDpi gives them their font.
  auto button = [&](const wchar_t* caption, int id) {
    return CreateWindowExW(0, L"BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                           0, 0, 0, 0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           Instance(), nullptr);
  };
  previous_ = button(kPreviousButton, kIdPrevious);
  next_ = button(kNextButton, kIdNext);
}

void ViewerFrame::ApplyDpi() {
  // The new font is set on both buttons before the old one is deleted, so no button is left
  // holding a deleted font.
  HFONT old = font_;
  font_ = page::CreatePageFont(dpi_);
  for (HWND b : {previous_, next_})
    SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  if (old) DeleteObject(old);
  Layout();
}

void ViewerFrame::Layout() {
  RECT client;
  GetClientRect(window_, &client);
  const int bar = S(kBarHeight);
  // Fixed design-unit places: previous at x 5, next at x 40, both 32 by 22 and 3 below the top.
  MoveWindow(previous_, S(5), S(3), S(32), S(22), TRUE);
  MoveWindow(next_, S(40), S(3), S(32), S(22), TRUE);
  // The page takes the full width below the bar. With a 20-pixel client and a 30-pixel bar,
  // std::max gives height 0 rather than -10.
  if (page_)
    MoveWindow(page_, 0, bar, client.right, std::max(0, static_cast<int>(client.bottom) - bar),
               TRUE);
  // Invalidating all children repaints what a resize uncovered in the frame and inside the page.
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ViewerFrame::UpdateTitleAndButtons() {
  const std::wstring title =
      file_.empty() ? kProductName : NameOf(file_) + kTitleSeparator + kProductName;
  SetWindowTextW(window_, title.c_str());
  const std::string path = text::WideToUtf8(file_);
  // Each arrow is enabled only when NeighbourFile finds a file in that direction; with no file
  // open, both are off.
  const bool previous = !file_.empty() && NeighbourFile(path, -1).has_value();
  const bool next = !file_.empty() && NeighbourFile(path, 1).has_value();
  EnableWindow(previous_, previous);
  EnableWindow(next_, next);
  HMENU menu = GetMenu(window_);
  auto state = [](bool enabled) { return static_cast<UINT>(MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED)); };
  EnableMenuItem(menu, kIdPrevious, state(previous));
  EnableMenuItem(menu, kIdNext, state(next));
}

void ViewerFrame::Open(const std::wstring& file) {
  // The page closes first (it saves its settings), the next one reads them.
  if (page_) DestroyWindow(page_);
  page_ = nullptr;
  // Set before the dialog is created, because PageProc builds the PageWindow from file_ during
  // WM_INITDIALOG.
  file_ = file;
  HWND dialog =
      CreateDialogIndirectParamW(Instance(), PageTemplate(), window_, PageProc,
                                 reinterpret_cast<LPARAM>(this));
  // If the dialog cannot be created, page_ stays null and WM_PAINT draws the hint, though the
  // title still names the file.
  if (dialog) {
    page_ = dialog;
    // The id lets GetDlgItem(frame, kIdPageHost) find the page.
    SetWindowLongPtrW(page_, GWLP_ID, kIdPageHost);
    Layout();
    ShowWindow(page_, SW_SHOW);
    if (HWND list = GetDlgItem(page_, page::kIdElTree)) SetFocus(list);
  }
  UpdateTitleAndButtons();
}

// No neighbour in that direction leaves the current file showing, so PageDown on the folder's last
// file does nothing.
void ViewerFrame::Step(int step) {
  if (file_.empty()) return;
  if (auto neighbour = NeighbourFile(text::WideToUtf8(file_), step)) Open(text::Utf8ToWide(*neighbour));
}

void ViewerFrame::ChooseFile() {
  const std::wstring filter = OpenFilter();
  const std::wstring folder = FolderOf(file_);
  // Zero-filled, so the dialog opens with no file name; 32768 characters leaves room for long
  // paths.
  std::vector<wchar_t> path(32768, L'\0');
  OPENFILENAMEW ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = window_;
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path.data();
  ofn.nMaxFile = static_cast<DWORD>(path.size());
  ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  ofn.lpstrTitle = kOpenDialogTitle;
  ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  // On cancel or failure the current file stays.
  if (GetOpenFileNameW(&ofn)) Open(path.data());
}

// Returns true when the message was consumed. Only windows whose top-level ancestor is a viewer
// frame are handled. Accelerators come before dialog keys, so PageUp in the list steps to another
// file instead of scrolling. IsDialogMessageW then gives Tab among the page's controls.
bool ViewerFrame::PreTranslate(MSG& msg) {
  if (!msg.hwnd) return false;
  HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  wchar_t cls[64] = {};
  if (!root || !GetClassNameW(root, cls, 64) || lstrcmpW(cls, kFrameClass) != 0) return false;
  if (TranslateAcceleratorW(root, Accelerators(), &msg)) return true;
  auto* frame = reinterpret_cast<ViewerFrame*>(GetWindowLongPtrW(root, GWLP_USERDATA));
  return frame && frame->page_ && IsDialogMessageW(frame->page_, &msg);
}

LRESULT CALLBACK ViewerFrame::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Messages sent before WM_NCCREATE find no frame and go to DefWindowProcW. Returning FALSE on
  // allocation failure makes CreateWindowExW fail.
  if (message == WM_NCCREATE) {
    auto* frame = new (std::nothrow) ViewerFrame(window);
    if (!frame) return FALSE;
    frame->dpi_ = page::DpiOf(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame));
  }
  auto* frame = reinterpret_cast<ViewerFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!frame) return DefWindowProcW(window, message, wparam, lparam);
  // The pointer is cleared before the delete, so any later message finds no frame.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    delete frame;
    if (quit_on_close) PostQuitMessage(0);
    return DefWindowProcW(window, message, wparam, lparam);
  }
  try {
    return frame->OnMessage(message, wparam, lparam);
  } catch (...) {
    // Nothing escapes into the system's window code.
    return DefWindowProcW(window, message, wparam, lparam);
  }
}

LRESULT ViewerFrame::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      dpi_ = page::DpiOf(window_);
      CreateBar();
      ApplyDpi();
      UpdateTitleAndButtons();
      return 0;
    case WM_SIZE:
      Layout();
      return 0;
    // The smallest window holds the page's minimum size below the bar. PageWindow's own minimum is
    // used once a page exists, and PageMinimumSize at the current DPI before then.
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
      // The page at its smallest below the bar, every control whole.
      const SIZE page = page_window_ ? page_window_->MinimumSize() : page::PageMinimumSize(dpi_);
      RECT r = {0, 0, page.cx, page.cy + S(kBarHeight)};
      AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), TRUE,
                         static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
      info->ptMinTrackSize = {r.right - r.left, r.bottom - r.top};
      return 0;
    }
    case WM_DPICHANGED: {
      // HIWORD is the new vertical DPI. The suggested rectangle is applied first, so Layout inside
      // ApplyDpi sees the new client size.
      dpi_ = HIWORD(wparam);
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      ApplyDpi();
      // The page hears of the change only after the frame has been resized and laid out.
      if (page_) SendMessageW(page_, kDpiChangedAfterParent, 0, 0);
      return 0;
    }
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case kIdOpen:
          ChooseFile();
          return 0;
        case kIdPrevious:
          Step(-1);
          return 0;
        case kIdNext:
          Step(1);
          return 0;
        case kIdExit:
          DestroyWindow(window_);
          return 0;
      }
      // Other command ids go to DefWindowProcW.
      break;
    case WM_DROPFILES: {
      auto drop = reinterpret_cast<HDROP>(wparam);
      // The first call returns the length without the NUL; the second call is passed length + 1
      // for the terminator it writes. Only the first dropped file is opened.
      const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
      std::wstring path(length, L'\0');
      if (length > 0) DragQueryFileW(drop, 0, path.data(), length + 1);
      DragFinish(drop);
      if (!path.empty()) {
        Open(path);
        SetForegroundWindow(window_);
      }
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      // BeginPaint and EndPaint run on every paint to validate the region; the hint is drawn
      // centred below the bar only when there is no page.
      if (!page_) {
        RECT r;
        GetClientRect(window_, &r);
        r.top += S(kBarHeight);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        HGDIOBJ old = SelectObject(dc, font_);
        DrawTextW(dc, kEmptyHint, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old);
      }
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_DESTROY:
      if (page_) DestroyWindow(page_);  // the page saves its settings
      page_ = nullptr;
      return 0;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

INT_PTR CALLBACK ViewerFrame::PageProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  try {
    if (message == WM_INITDIALOG) {
      // The frame arrives as the lParam of CreateDialogIndirectParamW and is kept in DWLP_USER for
      // later messages.
      auto* frame = reinterpret_cast<ViewerFrame*>(lparam);
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      frame->page_window_ =
          std::make_unique<page::PageWindow>(dialog, std::vector<std::wstring>{frame->file_});
      return FALSE;  // the frame gives the focus
    }
    auto* frame = reinterpret_cast<ViewerFrame*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // Messages before WM_INITDIALOG, or after the PageWindow is gone, get the dialog manager's
    // default handling.
    if (!frame || !frame->page_window_) return FALSE;
    if (message == WM_DESTROY) {
      frame->page_window_.reset();  // saves the settings
      return FALSE;
    }
    // Every other message is answered by the PageWindow.
    return frame->page_window_->DialogAnswer(dialog, message, wparam, lparam);
  } catch (...) {
    // Nothing escapes into the dialog manager.
  }
  return FALSE;
}

}  // namespace kelvane::viewer
