# Fails unless the one way in and out (src/core/OutsideFiles.cpp) is the only code of the programs the
# build makes that can open, write, create, rename, remove or truncate a file, or change its
# permissions, owner or times, and the one print path the only code that prints. It looks at what the
# compiled objects refer to, not at the sources: a function is reached through its symbol, however the
# source spells the call (a using-declaration, a macro, a pointer to it, a wrapper written in a header).
#
# It knows the C library the other way round: every function with C linkage that an object of the
# programs calls and none of them defines must be on the list of calls judged to touch no file
# (cmake/CallsTouchingNoFile.cmake, which holds the compilers' own helpers too) or forbidden below; a
# call never judged fails the check, naming itself and its object, until someone judges it. Qt and
# the C++ library are known by their classes: each class with files, printing or processes in it is
# forbidden below, outside the one way out and the one print path; the programs may link only the Qt
# modules whose classes were judged so.
#
# OBJECTS_FILE: the programs' object files, one a line. MODULES_FILE: "<target> <Qt module>" a line,
# for each Qt module a program's target links. PROGRAMS_FILE: the targets the objects come from, one a
# line, for the report. PLANTS_FILE: the objects of tests/OneWayInAndOutPlants.cpp, built only for
# this check, which call what every rule forbids: each rule must catch one of their calls, or it
# guards nothing. NM: the nm tool. ALLOWED: a regular expression that the path of each object allowed
# to refer to these functions matches.
#
# Not forbidden, since they lose nothing: looking at files and folders (stat, QFileInfo, QDir's
# listings, QStandardPaths, QStorageInfo, QFileSystemWatcher, the file icons), making a missing
# folder (mkdir, QDir::mkpath: it replaces nothing, and what goes into the folder goes through the one
# way out), reading and writing memory (QBuffer, and the image, PDF and text readers and writers on
# one), the printers' names and pages (QPrinterInfo), and the icons of the desktop's theme. Qt's
# printing writes the file a print dialog names when a painter draws on its printer: the printers and
# the print and page setup dialogs are the one print path's alone (platform/DialogService.cpp asks,
# platform/PrintSurface.cpp draws the pages into memory and hands them to the one way out,
# platform/PageSettings.cpp reads a printer's default page), which its rules name as the only objects
# they let through. Text shown as rich text could name a picture file to read: the shown-text scan
# (tests/outsidefiles/ShownTextTest.cpp) sees that all shown text is plain.

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/CallsTouchingNoFile.cmake)

# The Qt modules whose classes were judged: those with files, printing or processes in them are
# forbidden below. Another module (Network's local sockets, Sql's database files, DBus's calls to
# other programs) fails the check until its classes are judged too.
set(judged_qt_modules Core Gui Widgets PrintSupport)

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
# where files take 64-bit offsets (_FILE_OFFSET_BITS=64); the names with leading underscores are the
# library's own for the same calls, which code can call as well.
forbid("C library: opens or makes a file"
  open open64 __open __open64 __open_2 __open64_2 openat openat64 __openat_2 __openat64_2 open_by_handle_at
  creat creat64 fopen fopen64 _IO_fopen freopen freopen64 fdopen tmpfile tmpfile64 mkstemp mkstemp64
  mkostemp mkostemp64 mkstemps mkstemps64 mkostemps mkostemps64 mkdtemp mktemp tmpnam tmpnam_r tempnam)
# Shared memory, named semaphores and message queues are files under /dev/shm and /dev/mqueue, made
# and removed by name; a socket bound to a name on the machine is a file there.
forbid("C library: makes or removes a shared memory, semaphore, message queue or socket file"
  shm_open shm_unlink sem_open sem_unlink mq_open mq_unlink bind)
forbid("C library: replaces, removes or cuts a file"
  rename renameat renameat2 unlink unlinkat remove rmdir truncate truncate64 ftruncate ftruncate64 fallocate
  fallocate64 posix_fallocate posix_fallocate64 copy_file_range link linkat symlink symlinkat mkfifo
  mkfifoat mknod mknodat __xmknod __xmknodat)
forbid("C library: changes a file's permissions, owner, times or attributes"
  chmod fchmod fchmodat lchmod chown fchown fchownat lchown utime utimes futimes lutimes futimesat utimensat
  futimens setxattr lsetxattr fsetxattr removexattr lremovexattr fremovexattr)
# The system's records of mounts, logins and accounting are files too, and each of these writes to the
# one it is given by name (setmntent opens it as fopen does, addmntent adds a line to it; utmpname
# names the file pututline writes; acct names the file the system appends to at each program's end).
forbid("C library: writes a record of mounts, logins or accounting into a file it names"
  setmntent addmntent updwtmp updwtmpx utmpname utmpxname pututline pututxline login logout logwtmp acct)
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

# Qt's classes with files in them, whole: a QFile is made only to be opened, the save and temporary
# files and folders write, make and remove, a lock file and the settings write their files, shared
# memory and a system semaphore make files by name (a key file in the temporary folder, or one under
# /dev/shm). Only the one way out uses them.
foreach(class QFile QFileDevice QSaveFile QTemporaryFile QTemporaryDir QLockFile QSettings QSharedMemory
              QSystemSemaphore)
  forbid("Qt class with files" "${class}::.*")
endforeach()
# QDir lists, looks and makes folders, which is fine; these are its removals and its rename.
foreach(call remove rmdir rmpath removeRecursively rename)
  forbid("Qt file" "QDir::${call}\\(.*")
endforeach()
# Qt's classes with processes in them: one runs another program, two load a library's code, and the
# session manager runs the commands it is given when the desktop ends or restarts the program; the
# application's library paths are the folders Qt loads plugins' code from.
foreach(class QProcess QLibrary QPluginLoader QSessionManager)
  forbid("Qt class with processes" "${class}::.*")
endforeach()
forbid("Qt loads code from the folders it is given"
  "QCoreApplication::addLibraryPath\\(.*" "QCoreApplication::setLibraryPaths\\(.*")
# The desktop's services open an address in another program (a file's address in whatever program
# opens that kind of file): only the dialog service opens addresses, and only web and mail addresses.
forbid_outside("/src/platform/DialogService\\.cpp\\.o$" "Qt runs the program that opens an address"
  "QDesktopServices::.*")
# Qt's readers and writers that take a file's name instead of a device.
foreach(class QImage QPixmap QPicture)
  forbid("Qt file by name" "${class}::save\\((const )?QString.*" "${class}::load\\((const )?QString.*")
endforeach()
foreach(class QImage QPixmap QBitmap QIcon QMovie QImageReader QImageWriter QTextDocumentWriter QRawFont)
  forbid("Qt file by name" "${class}::${class}\\((const )?QString.*")
endforeach()
foreach(class QImageReader QImageWriter QTextDocumentWriter QMovie)
  forbid("Qt file by name" "${class}::setFileName\\(.*")
endforeach()
forbid("Qt file by name"
  "QIcon::addFile\\(.*"
  "QIcon::setThemeSearchPaths\\(.*"
  "QIcon::setFallbackSearchPaths\\(.*"
  "QRawFont::loadFromFile\\(.*"
  "QResource::registerResource\\((const )?QString.*"
  "QPdfWriter::QPdfWriter\\((const )?QString.*"
  "QTextStream::QTextStream\\((_IO_FILE|FILE)\\*.*"
  "QFontDatabase::addApplicationFont\\(.*"
  "QTranslator::load\\(.*"
  "QMimeDatabase::mimeTypeForFile\\(.*"
  "QImageReader::imageFormat\\((const )?QString.*")
# Qt's widgets and models that read, write or remove files themselves: the file dialog's content
# calls, the file system model's removals (and the renames and moves its views make once it is not
# read-only), the text browser (it reads the file it is given, and those its links and pictures
# name). The file dialogs themselves only name a file: the dialog service alone asks them.
forbid("Qt reads or writes the file itself"
  "QFileDialog::saveFileContent\\(.*"
  "QFileDialog::getOpenFileContent\\(.*"
  "QFileSystemModel::remove\\(.*"
  "QFileSystemModel::rmdir\\(.*"
  "QFileSystemModel::setReadOnly\\(.*"
  "QTextBrowser::.*")
forbid_outside("/src/platform/DialogService\\.cpp\\.o$" "Qt's file dialog" "QFileDialog::.*")
# Qt's printing: a printer writes the file a print dialog (or the print engine) names when a painter
# or a text document draws on it, and a page setup dialog or a print dialog made without a printer
# makes its own, which anyone holding the dialog can draw on; a PDF writer writes its pages. The one
# print path alone makes printers and PDF writers, and the dialog service alone asks the print and
# page setup dialogs. A print preview prints to the file its own dialog asks for; nothing prints a
# text document, and nothing reaches the engine under a printer.
set(print_path "/src/platform/(DialogService|PrintSurface|PageSettings)\\.cpp\\.o$")
forbid_outside("${print_path}" "Qt prints to the file a print dialog names"
  "QPrinter::.*" "QPagedPaintDevice::.*" "QPdfWriter::.*")
forbid_outside("/src/platform/DialogService\\.cpp\\.o$" "Qt prints to the file a print dialog names"
  "QPrintDialog::.*" "QAbstractPrintDialog::.*" "QPageSetupDialog::.*")
forbid("Qt prints to the file a print dialog or the print engine names"
  "QPrintPreviewDialog::.*"
  "QPrintPreviewWidget::.*"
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

# What the objects refer to and define: one run of nm over them. `out_undefined` gets the lines
# "<object>: U <symbol>" (the spacing differs between binutils and llvm-nm; a weak reference is "w"
# or "v"), `out_defined` the names with C linkage that the objects define for the others to call (a
# demangled C++ name holds "::", "(" or a blank; a name with C linkage is a bare identifier; a
# function of one object's own, in lower case, answers no call from another).
function(read_symbols out_undefined out_defined)
  execute_process(COMMAND "${NM}" -C -A ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} failed (${result}):\n${errors}")
  endif()
  # Square brackets would group list items; no pattern needs them.
  string(REPLACE "[" "<" listing "${listing}")
  string(REPLACE "]" ">" listing "${listing}")
  string(REPLACE ";" "," listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(undefined ${lines})
  list(FILTER undefined INCLUDE REGEX "^.+\\.o: *[Uwv] +.+$")
  set(defined ${lines})
  list(FILTER defined INCLUDE REGEX "^.+\\.o: *[0-9a-f]+ [A-TV-Z] [A-Za-z_$][A-Za-z0-9_$]*$")
  list(TRANSFORM defined REPLACE "^.+ " "")
  list(REMOVE_DUPLICATES defined)
  set(${out_undefined} "${undefined}" PARENT_SCOPE)
  set(${out_defined} "${defined}" PARENT_SCOPE)
endfunction()

# The distinct names with C linkage among `lines` ("<object>: U <symbol>") that `defined` does not hold.
function(c_calls lines defined out)
  list(TRANSFORM lines REPLACE "^.+\\.o: *[Uwv] +" "" OUTPUT_VARIABLE names)
  list(FILTER names INCLUDE REGEX "^[A-Za-z_$][A-Za-z0-9_$]*$")
  list(REMOVE_DUPLICATES names)
  if(names AND defined)
    list(REMOVE_ITEM names ${defined})
  endif()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

function(touches_no_file name out)
  set(${out} FALSE PARENT_SCOPE)
  if(name IN_LIST touching_no_file)
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  foreach(family ${touching_no_file_families})
    if(name MATCHES "^(${family})$")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# "  <object>: <symbol>" for each line of `lines` that refers to `name`.
function(objects_calling name lines out)
  string(REPLACE "$" "\\$" name "${name}")
  list(FILTER lines INCLUDE REGEX "^.+\\.o: *[Uwv] +${name}$")
  list(TRANSFORM lines REPLACE "^(.+\\.o): *[Uwv] +(.+)$" "  \\1: \\2\n")
  list(JOIN lines "" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

read_object_list("${OBJECTS_FILE}" objects)
read_object_list("${PLANTS_FILE}" plants)
list(LENGTH objects count)
if(count LESS 100)
  message(FATAL_ERROR "Only ${count} objects to look at in ${OBJECTS_FILE}: the programs have far more.")
endif()
read_symbols(lines defined ${objects})
read_symbols(plantedLines plantedDefined ${plants})
c_calls("${lines}" "${defined}" cCalls)
c_calls("${plantedLines}" "${plantedDefined}" plantedCCalls)

# Each rule is tried on the names the programs refer to, each name once (CMake's expressions hold few
# groups, so the rules are not joined into one); only where it matches one are the lines that refer to
# it picked out, to name the objects.
list(TRANSFORM lines REPLACE "^.+\\.o: *[Uwv] +" "" OUTPUT_VARIABLE symbols)
list(REMOVE_DUPLICATES symbols)

set(problems "")
set(found "")
set(unguarded "")
set(forbiddenNames "")
set(plantedCaught "")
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

  set(planted ${plantedCCalls})
  list(FILTER planted INCLUDE REGEX "^(${pattern})$")
  list(APPEND plantedCaught ${planted})
  if(NOT planted)
    set(planted ${plantedLines})
    list(FILTER planted INCLUDE REGEX "^.+\\.o: *[Uwv] +(${pattern})$")
  endif()
  if(NOT planted)
    string(APPEND unguarded "  ${pattern} (${why})\n")
  endif()

  set(named ${symbols})
  list(FILTER named INCLUDE REGEX "^(${pattern})$")
  if(NOT named)
    continue()
  endif()
  list(APPEND forbiddenNames ${named})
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

# A rule that catches none of the planted calls would catch nothing in the programs either; a planted
# C call that a rule catches but the list of calls touching no file holds would pass in the programs;
# a planted C call that no rule catches (and the list does not hold) is a way out nobody judged.
if(unguarded)
  string(APPEND problems "These rules catch none of the calls planted for them in ${PLANTS_FILE} "
                         "(tests/OneWayInAndOutPlants.cpp), so they guard nothing:\n${unguarded}")
endif()
set(listed "")
set(unruled "")
foreach(name ${plantedCCalls})
  touches_no_file("${name}" harmless)
  if(harmless AND name IN_LIST plantedCaught)
    string(APPEND listed "  ${name}\n")
  elseif(NOT harmless AND NOT name IN_LIST plantedCaught)
    string(APPEND unruled "  ${name}\n")
  endif()
endforeach()
if(listed)
  string(APPEND problems "These planted calls are forbidden, yet on the list of calls known to touch no file "
                         "(cmake/CallsTouchingNoFile.cmake), which would let them through:\n${listed}")
endif()
if(unruled)
  string(APPEND problems "These calls are planted in tests/OneWayInAndOutPlants.cpp, but no rule forbids them: "
                         "add the rule that judges them:\n${unruled}")
endif()

# Every function with C linkage the programs call is judged: forbidden (above) or known to touch no file.
set(unjudged "")
set(judgedCount 0)
foreach(name ${cCalls})
  if(name IN_LIST forbiddenNames)
    continue()
  endif()
  touches_no_file("${name}" harmless)
  if(harmless)
    math(EXPR judgedCount "${judgedCount} + 1")
  else()
    objects_calling("${name}" "${lines}" calling)
    string(APPEND unjudged "${calling}")
  endif()
endforeach()
if(unjudged)
  string(APPEND problems "These functions with C linkage were never judged: the programs call them, none of their "
                         "objects defines them, and they are neither on the list of calls known to touch no file "
                         "(cmake/CallsTouchingNoFile.cmake) nor forbidden (cmake/CheckOneWayInAndOut.cmake). Judge "
                         "each: add it to the list with why it touches no file, or forbid it with a call planted for "
                         "it in tests/OneWayInAndOutPlants.cpp:\n${unjudged}")
endif()

# Only the Qt modules whose classes were judged.
file(STRINGS "${MODULES_FILE}" modules)
set(unjudgedModules "")
set(moduleNames "")
foreach(entry ${modules})
  string(REGEX REPLACE "^.*::" "" module "${entry}")
  if(NOT module IN_LIST judged_qt_modules)
    string(APPEND unjudgedModules "  ${entry}\n")
  endif()
  list(APPEND moduleNames ${module})
endforeach()
if(unjudgedModules)
  list(JOIN judged_qt_modules ", " judged)
  string(APPEND problems "These programs link a Qt module whose classes were never judged (only ${judged} were): "
                         "judge which of its classes have files, printing or processes in them, forbid those in "
                         "cmake/CheckOneWayInAndOut.cmake with calls planted for them, and add the module to "
                         "judged_qt_modules:\n${unjudgedModules}")
endif()

# The one way out itself opens, writes and renames: a check that sees nothing of it sees nothing.
if(allowedSeen LESS 3)
  string(APPEND problems "The check found only ${allowedSeen} of the one way out's own calls to open, write and "
                         "rename files: it cannot read what the objects refer to (${NM}).\n")
endif()
# The one print path makes its printer and asks the print dialog: a rule that lets its objects through
# but sees none of that names them wrongly.
if(printPathSeen LESS 2)
  string(APPEND problems "The check found only ${printPathSeen} of the print path's own references to the "
                         "printer and the print dialog: the objects it lets through are not named as they are "
                         "built.\n")
endif()
if(found)
  string(APPEND problems "Only the one way in and out (OutsideFiles) may open, write, create, rename or remove "
                         "files, and only the one print path may print, but:\n${found}")
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
file(STRINGS "${PROGRAMS_FILE}" programs)
list(JOIN programs ", " programs)
list(REMOVE_DUPLICATES moduleNames)
list(JOIN moduleNames ", " moduleNames)
message(STATUS "${count} objects of ${programs}: only the one way in and out opens, writes, renames or "
               "removes files (${allowedSeen} calls of its own), and only the print path prints "
               "(${printPathSeen} references); each of the ${ruleCount} rules caught its planted call; each "
               "of the ${judgedCount} other C functions called is known to touch no file; Qt: ${moduleNames}.")
