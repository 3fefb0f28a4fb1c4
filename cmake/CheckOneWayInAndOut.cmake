# Fails unless the one way in and out (src/core/OutsideFiles.cpp) is the only code of the program
# that can open, write, create, rename, remove or truncate a file. It looks at what the compiled
# objects refer to, not at the sources: a function is reached through its symbol, however the source
# spells the call (a using-declaration, a macro, a pointer to it, a wrapper written in a header).
#
# OBJECTS_FILE: the program's object files, one a line. NM: the nm tool. ALLOWED: a regular
# expression that the path of each object allowed to refer to these functions matches.
#
# Not on the list, since they lose nothing: looking at files and folders (stat, QFileInfo, QDir's
# listings), making a missing folder (QDir::mkpath: it replaces nothing, and what goes into the folder
# goes through the one way out), reading and writing memory (QBuffer, and the image, PDF and text
# readers and writers on one), and Qt's own dialogs (a file dialog only names a file).

# What the objects may not refer to, as "why|pattern": the pattern matches the whole demangled name.
set(forbidden
  # The C library's calls that open, make, replace, remove or cut files, or that run another program
  # or look a function up by its name (either would reach the rest without naming it).
  "C library|(open|open64|__open_2|__open64_2|openat|openat64|__openat_2|__openat64_2|creat|creat64|fopen|fopen64|freopen|freopen64|fdopen|tmpfile|tmpfile64|mkstemp|mkstemp64|mkostemp|mkostemp64|mkstemps|mkostemps|mkdtemp|tmpnam|tempnam)"
  "C library|(rename|renameat|renameat2|unlink|unlinkat|remove|rmdir|truncate|truncate64|ftruncate|ftruncate64|fallocate|fallocate64|posix_fallocate|posix_fallocate64|copy_file_range|link|linkat|symlink|symlinkat|mkfifo|mkfifoat|mknod|mknodat)"
  "C library|(syscall|dlopen|dlsym|dlvsym|system|popen|posix_spawn|posix_spawnp|execl|execle|execlp|execv|execve|execvp|execvpe|fexecve)"
  # The C++ library's file streams and file system calls.
  "C++ file stream|std::(__1::)?(basic_ifstream|basic_ofstream|basic_fstream|basic_filebuf|__basic_file)<.*"
  "C++ file system|std::(__1::)?(__fs::)?filesystem::(__cxx11::)?(__)?(remove|remove_all|rename|copy|copy_file|copy_symlink|create_hard_link|create_symlink|create_directory_symlink|resize_file|permissions)\\(.*"
  # Qt's files: a QFile is made only to be opened; the save and temporary files write; QDir's removals.
  "Qt file|QFile::(QFile|open|remove|rename|copy|link|moveToTrash|resize|setFileName|setPermissions)\\(.*"
  "Qt file|(QFileDevice|QSaveFile|QTemporaryFile|QTemporaryDir|QLockFile|QProcess|QLibrary|QPluginLoader)::.*"
  "Qt file|QDir::(remove|rmdir|rmpath|removeRecursively|rename)\\(.*"
  "Qt file|QSettings::QSettings\\(.*"
  # Qt's readers and writers that take a file's name instead of a device.
  "Qt file by name|Q(Image|Pixmap|Picture)::(save|load)\\(QString.*"
  "Qt file by name|Q(Image|Pixmap|Icon|Movie)::Q(Image|Pixmap|Icon|Movie)\\(QString.*"
  "Qt file by name|Q(ImageReader|ImageWriter|TextDocumentWriter)::Q(ImageReader|ImageWriter|TextDocumentWriter)\\(QString.*"
  "Qt file by name|(QImageReader|QImageWriter|QTextDocumentWriter|QMovie)::setFileName\\(.*"
  "Qt file by name|QIcon::addFile\\(.*"
  "Qt file by name|QPdfWriter::QPdfWriter\\(QString.*"
  "Qt file by name|QPrinter::setOutputFileName\\(.*"
  "Qt file by name|QTextStream::QTextStream\\((_IO_FILE|FILE)\\*.*"
  "Qt file by name|(QFontDatabase::addApplicationFont|QTranslator::load|QMimeDatabase::mimeTypeForFile)\\(.*"
  "Qt file by name|QImageReader::imageFormat\\(QString.*"
)

file(STRINGS "${OBJECTS_FILE}" objects)
set(missing "")
foreach(object ${objects})
  if(NOT EXISTS "${object}")
    string(APPEND missing "  ${object}\n")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "These objects of the program are not built:\n${missing}")
endif()
list(LENGTH objects count)
if(count LESS 100)
  message(FATAL_ERROR "Only ${count} objects to look at in ${OBJECTS_FILE}: the program has far more.")
endif()

# One run of nm over every object: each line "<object>: U <symbol>" (binutils) or
# "<object>: U <symbol>" with other spacing (llvm-nm).
execute_process(COMMAND "${NM}" -C --undefined-only -A ${objects}
                RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed (${result}):\n${errors}")
endif()
# Square brackets would group list items; no pattern needs them.
string(REPLACE "[" "<" listing "${listing}")
string(REPLACE "]" ">" listing "${listing}")
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

# Each rule picks its lines out of the listing at once (CMake's expressions hold few groups, so the
# rules are not joined into one).
set(found "")
set(allowedSeen 0)
foreach(rule ${forbidden})
  string(FIND "${rule}" "|" bar)
  string(SUBSTRING "${rule}" 0 ${bar} why)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${rule}" ${from} -1 pattern)
  set(hits ${lines})
  list(FILTER hits INCLUDE REGEX "^.+\\.o: *[Uw] +(${pattern})$")
  foreach(line ${hits})
    string(REGEX REPLACE "^(.+\\.o): *[Uw] +(.+)$" "\\1" object "${line}")
    string(REGEX REPLACE "^(.+\\.o): *[Uw] +(.+)$" "\\2" symbol "${line}")
    if(object MATCHES "${ALLOWED}")
      math(EXPR allowedSeen "${allowedSeen} + 1")
    else()
      string(APPEND found "  ${object}: ${symbol} (${why})\n")
    endif()
  endforeach()
endforeach()

# The one way out itself opens, writes and renames: a check that sees nothing of it sees nothing.
if(allowedSeen LESS 3)
  message(FATAL_ERROR "The check found only ${allowedSeen} of the one way out's own calls to open, write and "
                      "rename files: it cannot read what the objects refer to (${NM}).")
endif()
if(found)
  message(FATAL_ERROR "Only the one way in and out (OutsideFiles) may open, write, create, rename or remove "
                      "files, but:\n${found}")
endif()
message(STATUS "${count} objects: only the one way in and out opens, writes, renames or removes files "
               "(${allowedSeen} calls of its own).")
