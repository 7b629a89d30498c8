#include "platform/zip/zip_library.h"

#include "platform/os/shared_library.h"

namespace zepir {

const ZipLibrary& zipLibrary()
{
    return functionsOf<ZipLibrary>("libzip.so.4", "archivy ZIP", [](const SharedLibrary& library, auto& found) {
        library.find(
            found.open, "zip_open", found.close, "zip_close", found.discard, "zip_discard", found.dir_add,
            "zip_dir_add", found.file_add, "zip_file_add", found.file_set_encryption, "zip_file_set_encryption",
            found.set_file_compression, "zip_set_file_compression", found.set_archive_comment,
            "zip_set_archive_comment", found.get_archive_comment, "zip_get_archive_comment", found.get_num_entries,
            "zip_get_num_entries", found.get_name, "zip_get_name", found.get_error, "zip_get_error", found.strerror,
            "zip_strerror", found.stat_init, "zip_stat_init", found.stat_index, "zip_stat_index",
            found.fopen_index_encrypted, "zip_fopen_index_encrypted", found.fread, "zip_fread", found.fclose,
            "zip_fclose", found.source_buffer, "zip_source_buffer", found.source_function, "zip_source_function",
            found.source_free, "zip_source_free", found.source_make_command_bitmap, "zip_source_make_command_bitmap",
            found.error_init, "zip_error_init", found.error_fini, "zip_error_fini", found.error_set, "zip_error_set",
            found.error_code_zip, "zip_error_code_zip", found.error_to_data, "zip_error_to_data");
    });
}

} // namespace zepir
