#pragma once

#include <zip.h>

namespace zepir {

/// The functions of libzip, which is loaded at the first archive: the program's start does without it and the library
/// that it brings.
struct ZipLibrary {
    decltype(&zip_open) open;
    decltype(&zip_close) close;
    decltype(&zip_discard) discard;
    decltype(&zip_dir_add) dir_add;
    decltype(&zip_file_add) file_add;
    decltype(&zip_file_set_encryption) file_set_encryption;
    decltype(&zip_set_file_compression) set_file_compression;
    decltype(&zip_set_archive_comment) set_archive_comment;
    decltype(&zip_get_archive_comment) get_archive_comment;
    decltype(&zip_get_num_entries) get_num_entries;
    decltype(&zip_get_name) get_name;
    decltype(&zip_get_error) get_error;
    decltype(&zip_strerror) strerror;
    decltype(&zip_stat_init) stat_init;
    decltype(&zip_stat_index) stat_index;
    decltype(&zip_fopen_index_encrypted) fopen_index_encrypted;
    decltype(&zip_fread) fread;
    decltype(&zip_fclose) fclose;
    decltype(&zip_source_buffer) source_buffer;
    decltype(&zip_source_function) source_function;
    decltype(&zip_source_free) source_free;
    decltype(&zip_source_make_command_bitmap) source_make_command_bitmap;
    decltype(&zip_error_init) error_init;
    decltype(&zip_error_fini) error_fini;
    decltype(&zip_error_set) error_set;
    decltype(&zip_error_code_zip) error_code_zip;
    decltype(&zip_error_to_data) error_to_data;
};

/// Throws Failure where the library or one of its functions is missing.
const ZipLibrary& zipLibrary();

} // namespace zepir
