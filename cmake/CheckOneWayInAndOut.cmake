# Fails unless the one way in and out (src/core/OutsideFiles.cpp) is the only code of the programs the
# build makes that can open, write, create, rename, remove or truncate a file, or change its
# permissions, owner or times. It looks at what the compiled objects refer to, not at the sources: a
# function is reached through its symbol, however the source spells the call (a using-declaration, a
# macro, a pointer to it, a wrapper written in a header).
#
# OBJECTS_FILE: the programs' object files, one a line. PROGRAMS_FILE: the targets they come from, one
# a line, for the report. PLANTS_FILE: the objects of tests/OneWayInAndOutPlants.cpp, built only for
# this check, which call what every rule forbids: each rule must catch one of their calls, or it
# guards nothing. NM: the nm tool. ALLOWED: a regular expression that the path of each object allowed
# to refer to these functions matches.
#
# Not on the list, since they lose nothing: looking at files and folders (stat, QFileInfo, QDir's
# listings), making a missing folder (mkdir, QDir::mkpath: it replaces nothing, and what goes into the
# folder goes through the one way out), reading and writing memory (QBuffer, and the image, PDF and text
# readers and writers on one), the file dialogs (they only name a file), and opening a web address with
# the desktop's browser. Qt's printing writes the file a print dialog names when a painter draws on its
# printer: the print dialog and the printer are the one print path's alone (platform/DialogService.cpp
# asks, platform/PrintSurface.cpp draws the pages into memory and hands them to the one way out,
# platform/PageSettings.cpp reads a printer's default page), which a rule names as the only objects it
# lets through.

cmake_minimum_required(VERSION 3.25)

# What the objects may not refer to, as "why<tab>where<tab>pattern", one function (or one class's
# members) a rule: the pattern matches the whole demangled name; `where`, when not empty, matches the
# paths of the objects that may refer to it besides the one way out. Each rule has its call in the
# planted object.
set(forbidden "")
function(forbid why)
  foreach(pattern ${ARGN})
    list(APPEND forbidden "${why}\t\t${pattern}")
  endforeach()
  set(forbidden "${forbidden}" PARENT_SCOPE)
endfunction()
function(forbid_outside where why)
  foreach(pattern ${ARGN})
    list(APPEND forbidden "${why}\t${where}\t${pattern}")
  endforeach()
  set(forbidden "${forbidden}" PARENT_SCOPE)
endfunction()

# The C library's calls that open, make, replace, remove or cut files, change what a file allows or
# when it changed, run another program, or look a function up by its name (either of the last two would
# reach the rest without naming it). A call whose name ends in 64 is what the call without it becomes
# where files take 64-bit offsets (_FILE_OFFSET_BITS=64).
forbid("C library: opens or makes a file"
  open open64 __open_2 __open64_2 openat openat64 __openat_2 __openat64_2 open_by_handle_at creat creat64
  fopen fopen64 freopen freopen64 fdopen tmpfile tmpfile64 mkstemp mkstemp64 mkostemp mkostemp64 mkstemps
  mkstemps64 mkostemps mkostemps64 mkdtemp tmpnam tempnam)
# Shared memory and named semaphores are files under /dev/shm, made and removed by name.
forbid("C library: makes or removes a shared memory file"
  shm_open shm_unlink sem_open sem_unlink)
forbid("C library: replaces, removes or cuts a file"
  rename renameat renameat2 unlink unlinkat remove rmdir truncate truncate64 ftruncate ftruncate64 fallocate
  fallocate64 posix_fallocate posix_fallocate64 copy_file_range link linkat symlink symlinkat mkfifo
  mkfifoat mknod mknodat)
forbid("C library: changes a file's permissions, owner, times or attributes"
  chmod fchmod fchmodat lchmod chown fchown fchownat lchown utime utimes futimes lutimes futimesat utimensat
  futimens setxattr lsetxattr fsetxattr removexattr lremovexattr fremovexattr)
forbid("C library: runs another program or reaches a function by its name"
  syscall dlopen dlmopen dlsym dlvsym system popen wordexp posix_spawn posix_spawnp execl execle execlp execv
  execve execvp execvpe fexecve execveat)
# The C++ library's file streams and file system calls.
forbid("C++ file stream"
  "std::(__1::)?basic_ifstream<.*" "std::(__1::)?basic_ofstream<.*" "std::(__1::)?basic_fstream<.*"
  "std::(__1::)?basic_filebuf<.*" "std::(__1::)?__basic_file<.*")
foreach(call remove remove_all rename copy copy_file copy_symlink create_hard_link create_symlink
             create_directory_symlink resize_file permissions)
  forbid("C++ file system" "std::(__1::)?(__fs::)?filesystem::(__cxx11::)?(__)?${call}\\(.*")
endforeach()
# Only the form that sets the time (the one that reads it takes no time).
forbid("C++ file system" "std::(__1::)?(__fs::)?filesystem::(__cxx11::)?(__)?last_write_time\\([^,]*, std::chrono::.*")
# Qt's files: a QFile is made only to be opened; the save and temporary files write; QDir's removals;
# what runs or loads another program.
foreach(call QFile open remove rename copy link moveToTrash resize setFileName setPermissions)
  forbid("Qt file" "QFile::${call}\\(.*")
endforeach()
# Qt's shared memory and system semaphore make files by name (a key file in the temporary folder, or
# one under /dev/shm).
foreach(class QFileDevice QSaveFile QTemporaryFile QTemporaryDir QLockFile QProcess QLibrary QPluginLoader
              QSharedMemory QSystemSemaphore)
  forbid("Qt file" "${class}::.*")
endforeach()
foreach(call remove rmdir rmpath removeRecursively rename)
  forbid("Qt file" "QDir::${call}\\(.*")
endforeach()
forbid("Qt file" "QSettings::QSettings\\(.*")
# Qt's readers and writers that take a file's name instead of a device.
foreach(class QImage QPixmap QPicture)
  forbid("Qt file by name" "${class}::save\\((const )?QString.*" "${class}::load\\((const )?QString.*")
endforeach()
foreach(class QImage QPixmap QIcon QMovie QImageReader QImageWriter QTextDocumentWriter)
  forbid("Qt file by name" "${class}::${class}\\((const )?QString.*")
endforeach()
foreach(class QImageReader QImageWriter QTextDocumentWriter QMovie)
  forbid("Qt file by name" "${class}::setFileName\\(.*")
endforeach()
forbid("Qt file by name"
  "QIcon::addFile\\(.*"
  "QPdfWriter::QPdfWriter\\((const )?QString.*"
  "QPrinter::setOutputFileName\\(.*"
  "QTextStream::QTextStream\\((_IO_FILE|FILE)\\*.*"
  "QFontDatabase::addApplicationFont\\(.*"
  "QTranslator::load\\(.*"
  "QMimeDatabase::mimeTypeForFile\\(.*"
  "QImageReader::imageFormat\\((const )?QString.*")
# Qt's widgets and models that read, write or remove the file themselves: the file dialog's content
# calls, the file system model's removals (and the renames and moves its views make once it is not
# read-only), the print preview (its print button prints to a file it asks for), the text browser
# (it reads the file it is given, and those its links name).
forbid("Qt reads or writes the file itself"
  "QFileDialog::saveFileContent\\(.*"
  "QFileDialog::getOpenFileContent\\(.*"
  "QFileSystemModel::remove\\(.*"
  "QFileSystemModel::rmdir\\(.*"
  "QFileSystemModel::setReadOnly\\(.*"
  "QPrintPreviewDialog::.*"
  "QTextBrowser::setSource\\(.*")
# Qt's printing: a print dialog names the file its printer writes when a painter or a text document
# draws on it, and the print engine takes a file's name as one of its properties. The one print path
# alone makes printers and asks the print dialog (see the top); nothing prints a text document, and
# nothing reaches the engine under a printer.
set(print_path "/src/platform/(DialogService|PrintSurface|PageSettings)\\.cpp\\.o$")
forbid_outside("${print_path}" "Qt prints to the file a print dialog names" "QPrinter::.*")
forbid_outside("/src/platform/DialogService\\.cpp\\.o$" "Qt prints to the file a print dialog names"
  "QPrintDialog::.*" "QAbstractPrintDialog::.*")
forbid("Qt prints to the file a print dialog or the print engine names"
  "QPrinter::printEngine\\(.*"
  "QTextDocument::print\\(.*"
  "QTextEdit::print\\(.*"
  "QPlainTextEdit::print\\(.*")

function(read_object_list file out)
  file(STRINGS "${file}" objects)
  set(missing "")
  foreach(object ${objects})
    if(NOT EXISTS "${object}")
      string(APPEND missing "  ${object}\n")
    endif()
  endforeach()
  if(missing)
    message(FATAL_ERROR "These objects are not built:\n${missing}")
  endif()
  set(${out} "${objects}" PARENT_SCOPE)
endfunction()

# What the objects refer to: one run of nm over them, a line "<object>: U <symbol>" each (the spacing
# differs between binutils and llvm-nm; a weak reference is "w" or "v").
function(undefined_symbols out)
  execute_process(COMMAND "${NM}" -C --undefined-only -A ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} failed (${result}):\n${errors}")
  endif()
  # Square brackets would group list items; no pattern needs them.
  string(REPLACE "[" "<" listing "${listing}")
  string(REPLACE "]" ">" listing "${listing}")
  string(REPLACE ";" "," listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  list(FILTER lines INCLUDE REGEX "^.+\\.o: *[Uwv] +.+$")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

read_object_list("${OBJECTS_FILE}" objects)
read_object_list("${PLANTS_FILE}" plants)
list(LENGTH objects count)
if(count LESS 100)
  message(FATAL_ERROR "Only ${count} objects to look at in ${OBJECTS_FILE}: the programs have far more.")
endif()
undefined_symbols(lines ${objects})
undefined_symbols(plantedLines ${plants})

# Each rule is tried on the names the programs refer to, each name once (CMake's expressions hold few
# groups, so the rules are not joined into one); only where it matches one are the lines that refer to
# it picked out, to name the objects.
list(TRANSFORM lines REPLACE "^.+\\.o: *[Uwv] +" "" OUTPUT_VARIABLE symbols)
list(REMOVE_DUPLICATES symbols)

set(found "")
set(unguarded "")
set(allowedSeen 0)
set(printPathSeen 0)
list(LENGTH forbidden ruleCount)
foreach(rule ${forbidden})
  string(FIND "${rule}" "\t" tab)
  string(SUBSTRING "${rule}" 0 ${tab} why)
  math(EXPR from "${tab} + 1")
  string(SUBSTRING "${rule}" ${from} -1 rest)
  string(FIND "${rest}" "\t" tab)
  string(SUBSTRING "${rest}" 0 ${tab} where)
  math(EXPR from "${tab} + 1")
  string(SUBSTRING "${rest}" ${from} -1 pattern)

  set(planted ${plantedLines})
  list(FILTER planted INCLUDE REGEX "^.+\\.o: *[Uwv] +(${pattern})$")
  if(NOT planted)
    string(APPEND unguarded "  ${pattern} (${why})\n")
  endif()

  set(named ${symbols})
  list(FILTER named INCLUDE REGEX "^(${pattern})$")
  if(NOT named)
    continue()
  endif()
  set(hits ${lines})
  list(FILTER hits INCLUDE REGEX "^.+\\.o: *[Uwv] +(${pattern})$")
  foreach(line ${hits})
    string(REGEX REPLACE "^(.+\\.o): *[Uwv] +(.+)$" "\\1" object "${line}")
    string(REGEX REPLACE "^(.+\\.o): *[Uwv] +(.+)$" "\\2" symbol "${line}")
    if(object MATCHES "${ALLOWED}")
      math(EXPR allowedSeen "${allowedSeen} + 1")
    elseif(where AND object MATCHES "${where}")
      math(EXPR printPathSeen "${printPathSeen} + 1")
    else()
      string(APPEND found "  ${object}: ${symbol} (${why})\n")
    endif()
  endforeach()
endforeach()

# A rule that catches none of the planted calls would catch nothing in the programs either.
if(unguarded)
  message(FATAL_ERROR "These rules catch none of the calls planted for them in ${PLANTS_FILE} "
                      "(tests/OneWayInAndOutPlants.cpp), so they guard nothing:\n${unguarded}")
endif()
# The one way out itself opens, writes and renames: a check that sees nothing of it sees nothing.
if(allowedSeen LESS 3)
  message(FATAL_ERROR "The check found only ${allowedSeen} of the one way out's own calls to open, write and "
                      "rename files: it cannot read what the objects refer to (${NM}).")
endif()
# The one print path makes its printer and asks the print dialog: a rule that lets its objects through
# but sees none of that names them wrongly.
if(printPathSeen LESS 2)
  message(FATAL_ERROR "The check found only ${printPathSeen} of the print path's own references to the printer "
                      "and the print dialog: the objects it lets through are not named as they are built.")
endif()
if(found)
  message(FATAL_ERROR "Only the one way in and out (OutsideFiles) may open, write, create, rename or remove "
                      "files, and only the one print path may print, but:\n${found}")
endif()
file(STRINGS "${PROGRAMS_FILE}" programs)
list(JOIN programs ", " programs)
message(STATUS "${count} objects of ${programs}: only the one way in and out opens, writes, renames or "
               "removes files (${allowedSeen} calls of its own), and only the print path prints "
               "(${printPathSeen} references); each of the ${ruleCount} rules caught its planted call.")
