/*
 * Implements the Win32 side of the platform: per-user registry settings, clipboard text, the save
 * dialog, shell launches, message boxes and a COM link to a map application. Strings arrive as
 * UTF-8, are widened with Utf8ToWide before each Windows call, and results are narrowed back with
 * WideToUtf8. ProposedSavePlace picks where the save dialog opens, moving to the Pictures folder
 * when no file can be made in the requested one. MapConnection owns the two COM references taken
 * in ConnectMapApplication and releases both when destroyed.
 */
#include "page/win32/win32_platform.h"

#include <commdlg.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include "page/win32/about_box.h"
#include "page/win32/wide_text.h"

namespace kelvane::page {

namespace {

// "\Software\Tarnwell\Kelvane" names a key of the current user's hive.
std::wstring UserKeyPath(const std::string& key) {
  std::wstring path = text::Utf8ToWide(key);
  while (!path.empty() && path.front() == L'\\') path.erase(0, 1);
  return path;
}

// Takes over one reference to each interface from ConnectMapApplication; copying is deleted so the
// destructor releases each exactly once.
class MapConnection final : public MapApplication {
 public:
  MapConnection(IDispatch* server, IMapCooperate* cooperate)
      : server_(server), cooperate_(cooperate) {}
  ~MapConnection() override {
    cooperate_->Release();
    server_->Release();
  }
  MapConnection(const MapConnection&) = delete;
  MapConnection& operator=(const MapConnection&) = delete;

  bool QueryValue(int32_t& value) override {
    LONG v = 0;
    // On failure `value` is left as it was.
    if (FAILED(cooperate_->QueryValue(&v))) return false;
    value = v;
    return true;
  }
  bool ShowPosition(int32_t longitude, int32_t latitude, int32_t value) override {
    return SUCCEEDED(cooperate_->ShowPosition(longitude, latitude, value));
  }

 private:
  IDispatch* server_;
  IMapCooperate* cooperate_;
};

// True when a new file can be made in `folder`: a temporary one is made
// and deleted at once (a folder's read-only flag says nothing about this).
bool TakesNewFiles(const std::wstring& folder) {
  wchar_t made[MAX_PATH];
  // GetTempFileName needs the folder path to leave 14 characters of MAX_PATH spare, so longer
  // folders count as unwritable. A unique number of 0 makes it actually create the file, which is
  // what proves write access.
  if (folder.size() >= MAX_PATH - 14 || !GetTempFileNameW(folder.c_str(), L"kel", 0, made))
    return false;
  DeleteFileW(made);
  return true;
}

std::wstring PicturesFolder() {
  PWSTR path = nullptr;
  std::wstring folder;
  // The shell's buffer is freed whether or not the call succeeded.
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Pictures, 0, nullptr, &path)) && path)
    folder = path;
  CoTaskMemFree(path);
  // A trailing backslash lets the folder be joined straight to a file name in ProposedSavePlace.
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  return folder;
}

}  // namespace

SaveDialogPlace ProposedSavePlace(const std::wstring& folder, const std::wstring& file_name) {
  if (folder.empty() || TakesNewFiles(folder)) return {folder, file_name};
  // A folder the user cannot write to (a CD, a share read-only to them):
  // the same name in their Pictures folder.
  const std::wstring pictures = PicturesFolder();
  if (pictures.empty()) return {folder, file_name};
  // Only the name after the last separator is kept: "D:\shots\a.png" with Pictures "C:\Pics\"
  // gives "C:\Pics\a.png". With no separator, npos + 1 wraps to 0 and the whole name is kept.
  return {pictures, pictures + file_name.substr(file_name.find_last_of(L"\\/") + 1)};
}

// The address of this function identifies the module holding this code, not the host executable,
// and the unchanged-refcount flag means no FreeLibrary is needed.
HMODULE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ThisModule), &module);
  return module;
}

bool Win32Platform::SettingsKeyExists(const std::string& key) {
  HKEY k = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, UserKeyPath(key).c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS)
    return false;
  RegCloseKey(k);
  return true;
}

std::string Win32Platform::ReadSetting(const std::string& key, const std::string& name) {
  const std::wstring path = UserKeyPath(key);
  const std::wstring value_name = text::Utf8ToWide(name);
  DWORD size = 0;
  // The first call only asks the size in bytes, terminator included; a missing value, a value of
  // another type or a zero size all give an empty string.
  if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), value_name.c_str(), RRF_RT_REG_SZ, nullptr,
                   nullptr, &size) != ERROR_SUCCESS ||
      size == 0)
    return {};
  // One spare wide character beyond the reported size: 10 bytes gives a buffer of 6 characters.
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), value_name.c_str(), RRF_RT_REG_SZ, nullptr,
                   text.data(), &size) != ERROR_SUCCESS)
    return {};
  // Trimmed at the first NUL so the terminator is not part of the result.
  text.resize(wcsnlen(text.c_str(), text.size()));
  return text::WideToUtf8(text);
}

void Win32Platform::WriteSetting(const std::string& key, const std::string& name,
                                 const std::string& value) {
  HKEY k = nullptr;
  // Creates the key path if it is absent; any failure is silently ignored.
  if (RegCreateKeyExW(HKEY_CURRENT_USER, UserKeyPath(key).c_str(), 0, nullptr,
                      REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &k,
                      nullptr) != ERROR_SUCCESS)
    return;
  const std::wstring text = text::Utf8ToWide(value);
  RegSetValueExW(k, text::Utf8ToWide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(k);
}

void Win32Platform::SetClipboardText(const std::string& text) {
  const std::wstring w = text::Utf8ToWide(text);
  // Clipboard data must be movable global memory.
  HGLOBAL global = GlobalAlloc(GMEM_MOVEABLE, (w.size() + 1) * sizeof(wchar_t));
  if (!global) return;
  if (auto* p = static_cast<wchar_t*>(GlobalLock(global))) {
    std::copy(w.begin(), w.end(), p);
    p[w.size()] = L'\0';
    GlobalUnlock(global);
  }
  // The clipboard is opened only after the data is ready; if it cannot be opened, the memory is
  // still ours to free.
  if (!OpenClipboard(owner_)) {
    GlobalFree(global);
    return;
  }
  EmptyClipboard();
  // On success the clipboard owns `global`, so it is freed here only on failure.
  if (!SetClipboardData(CF_UNICODETEXT, global)) GlobalFree(global);
  CloseClipboard();
}

std::optional<SaveDialogChoice> Win32Platform::SaveFileDialog(const SaveDialogOptions& options) {
  // "Name|*.ext|..." as the double-NUL-terminated pairs the dialog takes.
  std::wstring filter = text::Utf8ToWide(options.filter);
  for (wchar_t& c : filter)
    if (c == L'|') c = L'\0';
  // Two NULs end the list even if the filter is empty or lacks a trailing bar: "Images|*.png"
  // becomes "Images\0*.png\0\0".
  filter.append(2, L'\0');
  std::wstring extension = text::Utf8ToWide(options.default_extension);
  // The default extension is wanted without "*.": "*.png" becomes "png".
  if (extension.rfind(L"*.", 0) == 0) extension.erase(0, 2);
  const std::wstring title = text::Utf8ToWide(options.title);
  const SaveDialogPlace place =
      ProposedSavePlace(text::Utf8ToWide(options.initial_folder), text::Utf8ToWide(options.file_name));
  const std::wstring& folder = place.folder;
  std::wstring file = place.file_name;
  // At least 32768 characters so long paths the user picks fit; the proposed name sits at the
  // start, NUL-padded.
  file.resize(std::max<size_t>(file.size() + 1, 32768), L'\0');

  OPENFILENAMEW ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner_;
  ofn.lpstrFilter = filter.c_str();
  // Filter indices are 1-based.
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
  ofn.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  // OFN_NOCHANGEDIR keeps browsing from changing the process's current directory.
  ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  if (options.overwrite_prompt) ofn.Flags |= OFN_OVERWRITEPROMPT;
  // Cancel and dialog errors both give nullopt.
  if (!GetSaveFileNameW(&ofn)) return std::nullopt;
  // c_str stops at the chosen path's NUL, dropping the padding; nFilterIndex is the filter the
  // user left selected.
  return SaveDialogChoice{text::WideToUtf8(file.c_str()), static_cast<int>(ofn.nFilterIndex)};
}

void Win32Platform::OpenUrl(const std::string& url) {
  // Uses no owner window, and the result is not checked.
  ShellExecuteW(nullptr, L"OPEN", text::Utf8ToWide(url).c_str(), L"", nullptr, SW_SHOWNORMAL);
}

bool Win32Platform::StartProgram(const std::string& program, const std::string& parameters) {
  // ShellExecute tells success by a value above 32.
  const HINSTANCE result = ShellExecuteW(owner_, nullptr, text::Utf8ToWide(program).c_str(),
                                         text::Utf8ToWide(parameters).c_str(), nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

std::string Win32Platform::ModuleFileName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n =
        GetModuleFileNameW(ThisModule(), path.data(), static_cast<DWORD>(path.size()));
    // Zero means failure and gives an empty string.
    if (n == 0) return {};
    // A result equal to the buffer size means the path was cut short, so the buffer doubles (260
    // to 520) and the call repeats.
    if (n < path.size()) {
      path.resize(n);
      return text::WideToUtf8(path);
    }
    path.resize(path.size() * 2);
  }
}

std::unique_ptr<MapApplication> Win32Platform::ConnectMapApplication() {
  IDispatch* server = nullptr;
  // CLSCTX_SERVER accepts an in-process, local or remote server.
  if (FAILED(CoCreateInstance(kClsidMapApplication, nullptr, CLSCTX_SERVER, IID_IDispatch,
                              reinterpret_cast<void**>(&server))) ||
      !server)
    return nullptr;
  IMapCooperate* cooperate = nullptr;
  if (FAILED(server->QueryInterface(kIidMapCooperate, reinterpret_cast<void**>(&cooperate))) ||
      !cooperate) {
    // Without the cooperate interface, the server reference is dropped before giving up.
    server->Release();
    return nullptr;
  }
  // If the allocation throws, MapConnection never took ownership, so both references are released
  // here.
  try {
    return std::make_unique<MapConnection>(server, cooperate);
  } catch (...) {
    cooperate->Release();
    server->Release();
    return nullptr;
  }
}

void Win32Platform::ShowMessage(const std::string& caption, const std::string& text) {
  MessageBoxW(owner_, text::Utf8ToWide(text).c_str(), text::Utf8ToWide(caption).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void Win32Platform::ShowAboutBox(const std::string& version,
                                 const std::vector<std::string>& lines) {
  ShowAbout(owner_, version, lines);
}

}  // namespace kelvane::page
