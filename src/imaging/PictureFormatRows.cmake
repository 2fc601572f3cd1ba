# Reads the picture format table (PictureFormatRows.inc) for the parts of the build that list
# formats: sets VELMOR_FORMAT_MIME_TYPES (every MIME type, ";"-separated, as a desktop file
# lists them) and VELMOR_FORMAT_FUZZ_NAMES (the first extension of each row) in the caller's
# scope. Editing the table configures the build again.
function(velmor_read_picture_formats rows)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rows})
  file(STRINGS ${rows} lines REGEX "^VELMOR_PICTURE_FORMAT\\(")
  set(mime_types "")
  set(fuzz_names "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^VELMOR_PICTURE_FORMAT\\([A-Za-z0-9]+, [0-9]+, \"[^\"]*\", \"([^\" ]+)[^\"]*\", \"([^\"]*)\"")
      message(FATAL_ERROR "Cannot read the picture format row: ${line}")
    endif()
    list(APPEND fuzz_names ${CMAKE_MATCH_1})
    if(NOT CMAKE_MATCH_2 STREQUAL "")
      string(APPEND mime_types "${CMAKE_MATCH_2};")
    endif()
  endforeach()
  set(VELMOR_FORMAT_MIME_TYPES "${mime_types}" PARENT_SCOPE)
  set(VELMOR_FORMAT_FUZZ_NAMES "${fuzz_names}" PARENT_SCOPE)
endfunction()
