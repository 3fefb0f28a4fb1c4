# The functions with C linkage that the programs may call, each judged to touch no file: the C
# library's, and the helpers the compilers and their runtimes call by themselves. Included by
# cmake/CheckOneWayInAndOut.cmake, which fails on any other such function that an object of the
# programs calls and none of them defines: a call never judged is a call that might open, write,
# make, rename or remove a file. Judge it and add it to a group here with the reason, or forbid it
# there with a call planted for it (tests/OneWayInAndOutPlants.cpp).
#
# allow(why name...) lists whole symbols; allow_family(why pattern...) takes regular expressions
# over the whole symbol, for helpers the compilers call in many numbered forms. A reason is what
# makes every call of the group harmless, whatever it is given.

set(touching_no_file "")
set(touching_no_file_families "")
function(allow why)
  list(APPEND touching_no_file ${ARGN})
  set(touching_no_file "${touching_no_file}" PARENT_SCOPE)
endfunction()
function(allow_family why)
  list(APPEND touching_no_file_families ${ARGN})
  set(touching_no_file_families "${touching_no_file_families}" PARENT_SCOPE)
endfunction()

allow("Work on memory the caller hands them"
  memcpy memmove memset memcmp memchr memrchr strlen strnlen strcmp strncmp strcpy strncpy strcat strncat
  strchr strrchr strstr strspn strcspn strpbrk strdup strndup strcasecmp strncasecmp strcoll strxfrm
  wmemcpy wmemmove wmemset wmemcmp wmemchr wcslen wcscmp wcsncmp wcschr wcscoll wcsxfrm
  qsort bsearch)
allow("Turn numbers and characters into text and back, in memory (the __isoc names are what the
       headers call the same functions by)"
  strtol strtoll strtoul strtoull strtod strtof strtold atoi atol atoll atof
  __isoc23_strtol __isoc23_strtoll __isoc23_strtoul __isoc23_strtoull
  snprintf vsnprintf sprintf vsprintf sscanf __isoc99_sscanf __isoc23_sscanf
  tolower toupper towlower towupper __ctype_b_loc __ctype_tolower_loc __ctype_toupper_loc
  mbrtowc wcrtomb mbstowcs wcstombs mbsrtowcs wcsrtombs btowc wctob mbrlen
  strerror strerror_r __xpg_strerror_r)
allow("Mathematics"
  abs labs llabs div ldiv lldiv)
allow_family("Mathematics, in double, float and long double"
  "(acos|asin|atan|atan2|cos|sin|tan|sincos|cosh|sinh|tanh|acosh|asinh|atanh|exp|exp2|expm1|log|log10|log2|log1p|pow|sqrt|cbrt|hypot|ceil|floor|trunc|round|lround|llround|rint|lrint|llrint|nearbyint|fmod|remainder|modf|frexp|ldexp|scalbn|fabs|fmin|fmax|fma|copysign|nextafter|erf|erfc|lgamma|tgamma)(f|l)?")
allow("Allocate and free memory"
  malloc calloc realloc free aligned_alloc posix_memalign memalign malloc_usable_size)
allow("Read the clock and wait (the local time reads the system's time zone, which is looking)"
  time clock clock_gettime clock_getres gettimeofday nanosleep clock_nanosleep usleep sleep
  localtime localtime_r gmtime gmtime_r mktime timegm difftime strftime tzset)
allow_family("Threads, their locks, conditions, keys and once-only calls live in memory"
  "pthread_[a-z_]+")
allow("Threads, their locks, conditions, keys and once-only calls live in memory (a semaphore made
       without a name is one in memory; the named ones are forbidden)"
  sched_yield sem_init sem_destroy sem_wait sem_trywait sem_timedwait sem_post sem_getvalue
  __libc_single_threaded __once_proxy __once_callable __once_call)
allow("The process's own state: its environment (read only), its numbers, its limits, its end, its
       signals, its last error"
  getenv secure_getenv getpid getppid gettid getuid geteuid getgid getegid sysconf get_nprocs
  abort exit _exit quick_exit atexit at_quick_exit __assert_fail raise signal sigaction sigemptyset
  sigaddset sigprocmask __errno_location getrandom rand srand random srandom)
allow("Read, write, flush, lock or close a stream or descriptor that is already open: a file reaches
       one only through a call that opens it, which is forbidden; otherwise they are the standard
       input, output and error, which go where the user sent them"
  read pread pread64 readv write pwrite pwrite64 writev close lseek lseek64 fsync fdatasync flock isatty
  stdin stdout stderr fflush fputc fputs fwrite fprintf vfprintf printf vprintf puts putchar putc fgetc
  fgets fread getc getchar fclose ferror feof clearerr setvbuf fileno)
allow("Look at files and folders: their names, kinds, sizes, times and permissions, changing nothing"
  stat stat64 lstat lstat64 fstat fstat64 fstatat fstatat64 statx __xstat __lxstat __fxstat __xstat64
  __lxstat64 __fxstat64 access faccessat euidaccess realpath readlink getcwd statfs statvfs fstatfs
  fstatvfs opendir readdir readdir64 closedir)
allow("Make a missing folder: it replaces nothing, and what goes into it goes through the one way out"
  mkdir mkdirat)
allow("The C++ runtime: exceptions, guards of statics, casts, unwinding, what runs at exit, and the
       linker's own names"
  __cxa_allocate_exception __cxa_free_exception __cxa_init_primary_exception __cxa_throw __cxa_rethrow
  __cxa_begin_catch __cxa_end_catch __cxa_get_exception_ptr __cxa_current_exception_type
  __cxa_guard_acquire __cxa_guard_release __cxa_guard_abort __cxa_atexit __cxa_thread_atexit
  __cxa_pure_virtual __cxa_deleted_virtual __cxa_bad_cast __cxa_bad_typeid __cxa_call_terminate
  __dynamic_cast __gxx_personality_v0 _Unwind_Resume __dso_handle _GLOBAL_OFFSET_TABLE_ __tls_get_addr
  __stack_chk_fail __stack_chk_guard)
allow_family("The compilers' arithmetic helpers (wide division, overflow checks, complex numbers)"
  "__(u?div|u?mod|mulo|mul|div|pow|popcount|clz|ctz|ffs|parity|bswap|fix|fixuns|float|floatun|extend|trunc)[a-z]*[hsdtxo][ifc][0-9]")
# The clang build with AddressSanitizer and UndefinedBehaviorSanitizer (and the fuzzers' coverage):
# what the compiler inserts at each memory access, stack frame, global and check. A report goes to
# the standard error (or where the user's sanitizer options send it). Only the compiler's own entry
# points are here: the ones a program could call to dump coverage or move the reports are not.
allow("The sanitizers' instrumentation"
  __asan_init __asan_register_globals __asan_unregister_globals __asan_register_elf_globals
  __asan_unregister_elf_globals __asan_option_detect_stack_use_after_return __asan_handle_no_return
  __asan_memcpy __asan_memset __asan_memmove __asan_poison_cxx_array_cookie __asan_load_cxx_array_cookie
  __asan_before_dynamic_init __asan_after_dynamic_init __asan_alloca_poison __asan_allocas_unpoison
  __asan_shadow_memory_dynamic_address __ubsan_vptr_type_cache
  __sanitizer_cov_8bit_counters_init __sanitizer_cov_bool_flag_init __sanitizer_cov_pcs_init
  __sancov_lowest_stack)
allow_family("The sanitizers' instrumentation"
  "__asan_version_mismatch_check_v[0-9]+"
  "__asan_(report_)?(load|store)([0-9]+|_n|N)(_noabort)?"
  "__asan_stack_(malloc|free)(_always)?_[0-9]+"
  "__asan_set_shadow_[0-9a-f][0-9a-f]"
  "__ubsan_handle_[a-z0-9_]+"
  "__sanitizer_cov_trace_[a-z0-9_]+"
  "__(start|stop)___sancov_[a-z]+")
allow("Qt's mark of the version the program was built against: a name, no call"
  qt_version_tag)
allow("libxcb: ask the X server a question over the connection Qt already holds open, and read its
       answer (the number of an extension on the display)"
  xcb_query_extension xcb_query_extension_reply)
