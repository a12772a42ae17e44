/*
 * Hosts the extension's page in a modeless property sheet and drives it from the test thread.
 * PageHost creates the extension through the class factory and hands it a one-file selection. If
 * the extension adds exactly one page, PageHost places it in a sheet and keeps handles to the
 * sheet, the page and its list; Rows, Control and Command read and drive these, and Pump runs the
 * message loop they depend on. ModalDriver answers modal windows: a 100 ms thread timer walks the
 * thread's windows, matches them in order against its steps and records each message box's text
 * once. The screen helpers copy screen pixels and can write them as PNG through WIC.
 */
#include "tests/windows/support/page_host.h"

#include <commctrl.h>
#include <shlobj.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdlib>

#include "page/win32/page_font.h"
#include "page/win32/page_ids.h"

namespace kelvane::wintest {

namespace {

// The test program hosts the page as Explorer does: per-monitor DPI aware,
// from before its first window.
[[maybe_unused]] const bool kPerMonitorDpiAware = page::MakeProcessPerMonitorDpiAware();

// Same callback as the shell tests: the LPARAM is the vector given to AddPages, and TRUE lets
// AddPages go on to further pages.
BOOL CALLBACK CollectPage(HPROPSHEETPAGE page, LPARAM param) {
  reinterpret_cast<std::vector<HPROPSHEETPAGE>*>(param)->push_back(page);
  return TRUE;
}

// Carries the wanted control id into FindControl and the matching window back out; found stays
// null when no control matches.
struct Find {
  int id;
  HWND found;
};

BOOL CALLBACK FindControl(HWND window, LPARAM param) {
  auto* find = reinterpret_cast<Find*>(param);
  if (GetDlgCtrlID(window) == find->id) {
    find->found = window;
    // FALSE stops the enumeration at the first match, so duplicate ids resolve to the first window
    // enumerated.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

void Pump(DWORD ms) {
  // Wraps safely: the signed difference end minus now stays correct across the tick counter's
  // wrap. For example, end 0x10 and now 0xFFFFFFF0 give 0x20, which is positive, so the loop goes
  // on.
  const DWORD end = GetTickCount() + ms;
  do {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // As Explorer runs a property sheet: Tab and the other dialog keys
      // move between its controls.
      HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
      // A dialog key is consumed here, and normal translation and dispatch are skipped for it.
      if (root && IsDialogMessageW(root, &msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // The body runs at least once, so Pump(0) still drains the queue once.
    Sleep(10);
  } while (static_cast<LONG>(end - GetTickCount()) > 0);
}

std::wstring TextOf(HWND window) {
  wchar_t buffer[2048] = {};
  // Text longer than 2047 characters is cut off.
  GetWindowTextW(window, buffer, 2048);
  return buffer;
}

std::wstring MessageBoxText(HWND box) {
  wchar_t cls[32] = {};
  GetClassNameW(box, cls, 32);
  // Only windows of the system dialog class can count as message boxes. For any other window, or a
  // box without text, the result is empty, and Visit reads that as "not a box".
  if (lstrcmpW(cls, L"#32770") != 0) return {};
  HWND text = GetDlgItem(box, 0xFFFF);
  return text ? TextOf(text) : std::wstring();
}

namespace {
// The timer callback carries no user data and reaches the driver only through this pointer, so
// only one ModalDriver can be active at a time.
ModalDriver* g_driver = nullptr;
}

ModalDriver::ModalDriver(std::vector<Step> steps) : steps_(std::move(steps)) {
  g_driver = this;
  // A thread timer with no window: its WM_TIMER is dispatched by whatever message loop runs on
  // this thread, including a modal dialog's own loop. This lets steps act while a modal call
  // blocks the test.
  timer_ = SetTimer(nullptr, 0, 100, Tick);
}

ModalDriver::~ModalDriver() {
  KillTimer(nullptr, timer_);
  g_driver = nullptr;
}

// Called for each top-level window of the thread. It records boxes not seen before, then tests the
// next step, which matches when its message_box flag equals whether this window is a box and its
// caption equals the window text. A match runs the step and stops the enumeration, so at most one
// step acts per tick.
BOOL CALLBACK ModalDriver::Visit(HWND window, LPARAM) {
  ModalDriver& d = *g_driver;
  if (!IsWindowVisible(window)) return TRUE;
  const std::wstring message = MessageBoxText(window);
  const bool box = !message.empty();
  if (box && std::find(d.seen_boxes_.begin(), d.seen_boxes_.end(), window) == d.seen_boxes_.end()) {
    d.seen_boxes_.push_back(window);
    d.messages_.push_back(message);
  }
  if (d.done()) {
    // Nothing more was expected: a box that comes anyway is answered (OK,
    // or No when it asks).
    if (box) {
      PostMessageW(window, WM_COMMAND, IDOK, 0);
      PostMessageW(window, WM_COMMAND, IDNO, 0);
    }
    return TRUE;
  }
  const Step& step = d.steps_[d.next_];
  // Windows that do not match are skipped; a step only acts once its window appears, and steps are
  // taken strictly in order.
  if (step.message_box != box || TextOf(window) != step.caption) return TRUE;
  // The step advances before it acts, so if act enters a modal loop in which the timer fires
  // again, the same step is not repeated.
  ++d.next_;
  step.act(window, d);
  return FALSE;
}

void CALLBACK ModalDriver::Tick(HWND, UINT, UINT_PTR, DWORD) {
  // busy_ blocks re-entry from a timer tick that fires inside a modal loop started by a step's
  // act.
  if (!g_driver || g_driver->busy_) return;
  g_driver->busy_ = true;
  EnumThreadWindows(GetCurrentThreadId(), Visit, 0);
  g_driver->busy_ = false;
}

// On any failure the constructor returns early without creating a sheet.
PageHost::PageHost(PropModule& dll, const std::wstring& path) {
  IClassFactory* factory = nullptr;
  if (FAILED(dll.GetClassObject(kClsidKelvane, IID_IClassFactory,
                                reinterpret_cast<void**>(&factory))))
    return;
  IShellExtInit* init = nullptr;
  factory->CreateInstance(nullptr, IID_IShellExtInit, reinterpret_cast<void**>(&init));
  factory->Release();
  if (!init) return;
  IDataObject* selection = NewSelection({path});
  init->Initialize(nullptr, selection, nullptr);
  selection->Release();
  IShellPropSheetExt* ext = nullptr;
  init->QueryInterface(IID_IShellPropSheetExt, reinterpret_cast<void**>(&ext));
  std::vector<HPROPSHEETPAGE> pages;
  if (ext) {
    ext->AddPages(CollectPage, reinterpret_cast<LPARAM>(&pages));
    ext->Release();
  }
  init->Release();
  // A sheet is built only when exactly one page was added. Pages that have not been given to a
  // sheet belong to the caller, so they are destroyed here.
  if (pages.size() != 1) {
    for (HPROPSHEETPAGE p : pages) DestroyPropertySheetPage(p);
    return;
  }
  // The caption is the last path component: "C:\\x\\a.jpg" gives "a.jpg". With no separator, npos
  // + 1 wraps to 0 and the whole path is used.
  const std::wstring caption = path.substr(path.find_last_of(L"\\/") + 1);
  PROPSHEETHEADERW header = {};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_MODELESS | PSH_NOAPPLYNOW | PSH_PROPTITLE;
  header.pszCaption = caption.c_str();
  header.nPages = 1;
  header.phpage = pages.data();
  sheet_ = reinterpret_cast<HWND>(PropertySheetW(&header));
  if (!sheet_) return;
  // The sheet is shown at 20,20 so that it lies on screen for screenshots and pixel reads.
  SetWindowPos(sheet_, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  page_ = PropSheet_GetCurrentPageHwnd(sheet_);
  list_ = page_ ? GetDlgItem(page_, page::kIdElTree) : nullptr;
  // Lets the page finish creation and initialisation before tests read it.
  Pump(300);
}

PageHost::~PageHost() { Close(); }

void PageHost::Close() {
  if (sheet_) DestroyWindow(sheet_);
  // Handles are cleared after destruction, so the destructor's second call to Close does nothing
  // more than pump messages.
  sheet_ = page_ = list_ = nullptr;
  Pump(50);
}

HWND PageHost::Control(int id) const {
  Find find = {id, nullptr};
  // EnumChildWindows searches all descendants, not only direct children of the page.
  EnumChildWindows(page_, FindControl, reinterpret_cast<LPARAM>(&find));
  return find.found;
}

std::vector<ListRow> PageHost::Rows() const {
  std::vector<ListRow> rows;
  const int count = ListView_GetItemCount(list_);
  // One 65536-character buffer is reused for every cell; longer cell texts are cut off.
  std::vector<wchar_t> buffer(1 << 16);
  for (int i = 0; i < count; ++i) {
    ListRow row;
    LVITEMW item = {};
    item.mask = LVIF_PARAM;
    item.iItem = i;
    ListView_GetItem(list_, &item);
    row.style = static_cast<int>(item.lParam);
    ListView_GetItemText(list_, i, 0, buffer.data(), static_cast<int>(buffer.size()));
    row.name = buffer.data();
    ListView_GetItemText(list_, i, 1, buffer.data(), static_cast<int>(buffer.size()));
    row.value = buffer.data();
    rows.push_back(std::move(row));
  }
  return rows;
}

void PageHost::Command(int id) {
  // Looks to the page like a notification with code 0 from control id. Pumping afterwards handles
  // any messages the command posts.
  SendMessageW(page_, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  Pump(50);
}

std::wstring ArtifactFolder() {
  std::wstring folder;
  if (const char* env = std::getenv("KELVANE_ARTIFACTS"); env && *env) {
    folder = text::Utf8ToWide(env);
    // A path starting with '/' is put on drive Z:, the same mapping CorpusFile uses.
    if (folder.front() == L'/') folder = L"Z:" + folder;
    for (wchar_t& c : folder)
      if (c == L'/') c = L'\\';
    if (folder.back() != L'\\') folder += L'\\';
  } else {
    folder = ProgramFolder() + L"artifacts\\";
  }
  // Creates the folder and any missing parents; the result is ignored, so a folder that already
  // exists is fine.
  SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
  return folder;
}

std::wstring CorpusFile(const std::string& name) {
  const char* corpus = std::getenv("KELVANE_CORPUS");
  // An empty result means no corpus is configured, and callers must check for it.
  if (!corpus || !*corpus) return {};
  std::wstring path = text::Utf8ToWide(std::string(corpus) + "/" + name);
  if (path.front() == L'/') path = L"Z:" + path;  // Wine's drive for the Unix root
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

bool SaveScreenshot(HWND window, const std::wstring& png_path) {
  RECT r;
  GetWindowRect(window, &r);
  return SaveScreenRect(r, png_path);
}

// Copies one screen pixel into a 1×1 32-bit DIB and reads it back. DIB bytes are ordered blue,
// green, red, so they are swapped for RGB. The result is CLR_INVALID when the DIB could not be
// created.
COLORREF ScreenPixel(POINT at) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 1;
  info.bmiHeader.biHeight = 1;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, 1, 1, screen, at.x, at.y, SRCCOPY);
  // Flushes batched GDI calls so the BitBlt has finished before the bits are read.
  GdiFlush();
  const auto* bgra = static_cast<const BYTE*>(bits);
  const COLORREF colour = bgra ? RGB(bgra[2], bgra[1], bgra[0]) : CLR_INVALID;
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return colour;
}

bool SaveScreenRect(const RECT& wanted, const std::wstring& png_path) {
  // Only what is on the screen can be read from it.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const RECT screen_rect = {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                            top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  RECT r;
  // Clips to the virtual screen, whose origin can be negative with several monitors.
  if (!IntersectRect(&r, &wanted, &screen_rect)) return false;
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return false;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  // A negative height makes the DIB top-down, so its first row is the top row, in the order
  // WritePixels writes them.
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // The bitmap is only deselected here, not deleted, because bits point into it until the encoding
  // is done.
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);

  bool saved = false;
  IWICImagingFactory* factory = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapEncoder* encoder = nullptr;
  IWICBitmapFrameEncode* frame = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))) &&
      SUCCEEDED(factory->CreateStream(&stream)) &&
      SUCCEEDED(stream->InitializeFromFilename(png_path.c_str(), GENERIC_WRITE)) &&
      SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
      SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
      SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
      SUCCEEDED(frame->SetSize(static_cast<UINT>(w), static_cast<UINT>(h)))) {
    // 32bppBGR matches the DIB's byte order, and its fourth byte is ignored. For a 200×100 capture
    // the stride is 800 and the buffer 80000 bytes.
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    if (SUCCEEDED(frame->SetPixelFormat(&format)) &&
        SUCCEEDED(frame->WritePixels(static_cast<UINT>(h), static_cast<UINT>(w) * 4,
                                     static_cast<UINT>(w) * 4 * static_cast<UINT>(h),
                                     static_cast<BYTE*>(bits))) &&
        SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit()))
      saved = true;
  }
  // Releases whatever was created, whichever step of the chain failed.
  if (frame) frame->Release();
  if (encoder) encoder->Release();
  if (stream) stream->Release();
  if (factory) factory->Release();
  DeleteObject(bitmap);
  return saved;
}

}  // namespace kelvane::wintest
