// A folder of its own under the system's temporary folder, removed with its
// content at the end of the scope: where a batch run keeps its formula file.
#pragma once

#include <filesystem>

namespace quillion::cli {

class PrivateFolder {
 public:
  PrivateFolder();
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  // Empty when the folder could not be made.
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace quillion::cli
