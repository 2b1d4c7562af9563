// File names in the resource, settings and documents folders.
#include "runtime/file.h"
#include "shell/system.h"

namespace {

// A null path gives an empty string instead of null. Otherwise the text belongs to the path object
// and is valid until that path is changed or destroyed.
const char* folder_of(const ALLEGRO_PATH* path) { return path ? al_path_cstr(path, ALLEGRO_NATIVE_PATH_SEP) : ""; }

}  // namespace

const char* system_resource_file(const char* sub, const char* name, const char* ext) {
  return file_build_path(folder_of(shell().resource_path), sub, name, ext);
}

const char* system_settings_file(const char* name) {
  return file_build_path(folder_of(shell().settings_path), nullptr, name, nullptr);
}

// Not a copy: the pointer must not be used after system_shutdown.
const char* system_documents_folder() { return folder_of(shell().documents_path); }

const char* system_documents_file(const char* name) {
  return file_build_path(folder_of(shell().documents_path), nullptr, name, nullptr);
}
