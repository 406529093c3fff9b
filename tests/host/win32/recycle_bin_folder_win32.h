/*
 * Creates its folder on construction and removes it on destruction, so the object must outlive the
 * code under test. A record and a data file or folder written under the same name form the two
 * halves of one deleted item. The path is fixed, so two objects alive at once would share the
 * folder, and the first to go would empty it for the other.
 */
#pragma once

// A user folder of drive C's Recycle Bin, made for one test and removed
// after it: the tests write "$I" records and "$R" items into it as the shell
// does.

#include "support/recycle_record_bytes.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orvane::test {

class RecycleBinFolder {
  public:
    RecycleBinFolder() { std::filesystem::create_directories(m_path); }
    ~RecycleBinFolder() {
        std::error_code error;
        // Win32 refuses to delete a read-only file, and dataFolder leaves one, so attributes are
        // reset before the removal.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, error))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove_all(m_path, error);
    }
    RecycleBinFolder(const RecycleBinFolder&) = delete;
    RecycleBinFolder& operator=(const RecycleBinFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    void record(const std::string& name, const RecordBytes& bytes) const {
        std::ofstream(m_path / ("$I" + name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    void dataFile(const std::string& name, std::size_t size) const {
        std::ofstream(m_path / ("$R" + name), std::ios::binary) << std::string(size, 'x');
    }
    void dataFolder(const std::string& name) const {
        const std::filesystem::path folder = m_path / ("$R" + name);
        std::filesystem::create_directories(folder / "sub");
        std::ofstream(folder / "sub" / "locked.txt") << "x";
        // Set after the write, since a read-only file cannot be opened for writing.
        SetFileAttributesW((folder / "sub" / "locked.txt").c_str(), FILE_ATTRIBUTE_READONLY);
        SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_READONLY);
    }
    bool has(const std::string& name) const { return std::filesystem::exists(m_path / name); }
    std::wstring recordPath(const std::string& name) const {
        return (m_path / ("$I" + name)).wstring();
    }

  private:
    // The name ends in letters, as no real SID does, so it cannot meet a user's own folder.
    std::filesystem::path m_path = L"C:\\$Recycle.Bin\\S-1-5-21-0-0-0-orvane-test";
};

} // namespace orvane::test
