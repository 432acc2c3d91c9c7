# How the project's targets are compiled and linked, in one place: the linker, precompiled Qt
# headers shared by the targets whose compilations agree, and unity builds of the libraries.
# zembrax_apply_build_settings() runs once, at the end of the top-level CMakeLists.txt, over every
# target the project defines, so that a new target is built the same way without a line of its
# own. scripts/build-times shows where a build's time goes.

include_guard(GLOBAL)
include(CheckLinkerFlag)

# mold links the programs, plug-ins and tests of a build three to four times faster than ld.bfd;
# without it (or with this option off) the compiler's default linker links.
option(ZEMBRAX_MOLD "Link with mold when the compiler can use it" ON)
if(ZEMBRAX_MOLD)
  check_linker_flag(CXX -fuse-ld=mold ZEMBRAX_HAVE_MOLD)
endif()

# What a precompiled header holds, by the Qt modules its targets compile against: Qt's own headers
# and the standard library only, which change with the system and not with our code. Parsing them
# is most of what compiling a file of ours costs. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds
# without them.
set(ZEMBRAX_PCH_Core
  <algorithm> <functional> <memory> <optional> <vector>
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QObject> <QPointer> <QRegularExpression> <QString> <QStringList> <QTemporaryDir>
  <QTextStream> <QTimer> <QUrl> <QVariant>)
set(ZEMBRAX_PCH_Network <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest> <QTcpSocket>)
set(ZEMBRAX_PCH_Gui <QColor> <QFont> <QIcon> <QPixmap> <QStandardItemModel>)
set(ZEMBRAX_PCH_Widgets
  <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QHeaderView> <QLabel>
  <QLineEdit> <QListWidget> <QMenu> <QPlainTextEdit> <QPushButton> <QToolButton> <QTreeView>
  <QWidget>)
set(ZEMBRAX_PCH_Test <QSignalSpy> <QTest>)

# GCC takes 8 to 16 s to write a header of Qt (90 to 200 MB) and most of a second to load it into
# each file, where parsing the headers would take 2 to 4 s: a header pays from about six files
# that use it on.
set(ZEMBRAX_PCH_MIN_UNITS 6)

# Libraries of this many files on are compiled as unity batches: one compilation instantiates the
# templates and inline functions they share once rather than once per file.
set(ZEMBRAX_UNITY_MIN_SOURCES 4)

# What reaches <target>'s compilations from what it links directly, and through them from what
# they pass on publicly ($<LINK_ONLY:...> passes on nothing): the Qt modules (<modules_var>), the
# definitions and options passed on, with the target's own definitions (<definitions_var>), and
# every target reached (<linked_var>).
function(zembrax_compile_inputs target modules_var definitions_var linked_var)
  set(modules)
  set(seen)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  if(NOT definitions)
    set(definitions)
  endif()
  get_target_property(type ${target} TYPE)
  get_property(symbol_set TARGET ${target} PROPERTY DEFINE_SYMBOL SET)
  if(type MATCHES "^(MODULE|SHARED)_LIBRARY$" AND NOT symbol_set)
    list(APPEND definitions ${target}_EXPORTS)  # CMake's own for a shared library
  endif()
  get_target_property(queue ${target} LINK_LIBRARIES)
  if(NOT queue)
    set(queue)
  endif()
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen OR item MATCHES "^\\$<")
      continue()
    endif()
    if(NOT TARGET ${item})
      # An imported target of another folder (pkg-config's) is not seen here: its name stands for
      # the flags it passes on.
      if(item MATCHES "::")
        list(APPEND definitions ${item})
      endif()
      continue()
    endif()
    list(APPEND seen ${item})
    if(item MATCHES "^Qt6::(Core|Gui|Widgets|Network|Test)$")
      list(APPEND modules ${CMAKE_MATCH_1})
    endif()
    # pkg-config's targets pass their definitions on as options (-D...).
    foreach(property INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS)
      get_target_property(passed ${item} ${property})
      if(passed)
        list(APPEND definitions ${passed})
      endif()
    endforeach()
    get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND queue ${next})
    endif()
  endwhile()
  list(SORT modules)
  list(REMOVE_DUPLICATES definitions)
  set(${modules_var} ${modules} PARENT_SCOPE)
  set(${definitions_var} ${definitions} PARENT_SCOPE)
  set(${linked_var} ${seen} PARENT_SCOPE)
endfunction()

# What a precompiled header depends on beyond definitions, in which targets that share one must
# agree: position-independent code for libraries or executables, visibility, the target's own
# options (the tests' -O1, a fuzzer's instrumentation), the Qt modules (Qt's headers test their
# QT_*_LIB definitions), and with Qt Test the folder, which it builds into its definitions.
function(zembrax_pch_key target modules out_var)
  get_target_property(type ${target} TYPE)
  get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
  get_target_property(inlines ${target} VISIBILITY_INLINES_HIDDEN)
  get_target_property(options ${target} COMPILE_OPTIONS)
  set(code "library")
  if(type STREQUAL "EXECUTABLE")
    set(code "executable")
  endif()
  set(key "${code}|${visibility}|${inlines}|${options}|${modules}")
  if("Test" IN_LIST modules)
    get_target_property(folder ${target} SOURCE_DIR)
    string(APPEND key "|${folder}")
  endif()
  set(${out_var} "${key}" PARENT_SCOPE)
endfunction()

# The C++ files of <target>, and where moc writes the one that holds its output. A library's moc
# output holds its classes' meta-objects; a program's or test's is all but empty (their classes
# live in their own files, which include their moc output), so it is left without the header.
function(zembrax_cxx_sources target sources_var moc_var)
  get_target_property(all ${target} SOURCES)
  set(sources)
  foreach(source ${all})
    if(source MATCHES "\\.cpp$")
      list(APPEND sources ${source})
    endif()
  endforeach()
  set(moc "")
  get_target_property(automoc ${target} AUTOMOC)
  if(automoc AND sources)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(moc ${binary_dir}/${target}_autogen/mocs_compilation.cpp)
  endif()
  set(${sources_var} ${sources} PARENT_SCOPE)
  set(${moc_var} ${moc} PARENT_SCOPE)
endfunction()

function(zembrax_project_targets dir out_var)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    zembrax_project_targets(${subdir} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out_var} ${targets} PARENT_SCOPE)
endfunction()

function(zembrax_pch_headers modules out_var)
  set(headers)
  foreach(module Core Network Gui Widgets Test)
    if(module IN_LIST modules)
      list(APPEND headers ${ZEMBRAX_PCH_${module}})
    endif()
  endforeach()
  # C files (the test plug-ins that are no plug-ins) take no C++ header.
  list(TRANSFORM headers REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>")
  set(${out_var} ${headers} PARENT_SCOPE)
endfunction()

# From a group of targets whose precompiled header would be the same: the target that builds it
# (<owner_var>) and those that can reuse it (<users_var>). GCC takes a header only where every
# definition it was built with is defined alike, so the owner has the fewest definitions and a
# target without all of them is left out (<rest_var>). The owner links none of the group, so that
# reusing its header adds no cycle.
function(zembrax_pch_split group owner_var users_var rest_var)
  set(owner "")
  foreach(target ${group})
    set(links_group FALSE)
    foreach(other ${group})
      if(other IN_LIST linked_${target})
        set(links_group TRUE)
      endif()
    endforeach()
    list(LENGTH definitions_${target} count)
    if(NOT links_group AND (NOT owner OR count LESS owner_count))
      set(owner ${target})
      set(owner_count ${count})
    endif()
  endforeach()
  set(users)
  set(rest)
  foreach(target ${group})
    if(target STREQUAL owner)
      continue()
    endif()
    set(fits TRUE)
    foreach(definition ${definitions_${owner}})
      if(NOT definition IN_LIST definitions_${target})
        set(fits FALSE)
      endif()
    endforeach()
    if(fits)
      list(APPEND users ${target})
    else()
      list(APPEND rest ${target})
    endif()
  endforeach()
  set(${owner_var} ${owner} PARENT_SCOPE)
  set(${users_var} ${users} PARENT_SCOPE)
  set(${rest_var} ${rest} PARENT_SCOPE)
endfunction()

function(zembrax_apply_build_settings)
  zembrax_project_targets(${CMAKE_SOURCE_DIR} targets)
  set(keys)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|MODULE_LIBRARY|SHARED_LIBRARY)$")
      continue()
    endif()
    if(ZEMBRAX_HAVE_MOLD)
      target_link_options(${target} PRIVATE -fuse-ld=mold)
    endif()

    zembrax_cxx_sources(${target} sources moc_${target})
    list(LENGTH sources count)
    get_property(unity_chosen TARGET ${target} PROPERTY UNITY_BUILD SET)
    if(type STREQUAL "STATIC_LIBRARY" AND count GREATER_EQUAL ZEMBRAX_UNITY_MIN_SOURCES
       AND NOT unity_chosen)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
    endif()
    get_target_property(unity ${target} UNITY_BUILD)
    if(unity)
      get_target_property(batch ${target} UNITY_BUILD_BATCH_SIZE)
      if(batch GREATER 0)
        math(EXPR count "(${count} + ${batch} - 1) / ${batch}")
      endif()
    endif()

    # Group the targets of Qt by what a precompiled header depends on.
    zembrax_compile_inputs(${target} modules definitions_${target} linked_${target})
    if(NOT modules)
      continue()  # parsing the standard library's headers costs less than loading them
    endif()
    set(units_${target} ${count})
    if(moc_${target} AND NOT type STREQUAL "EXECUTABLE")
      math(EXPR units_${target} "${count} + 1")
    endif()
    zembrax_pch_key(${target} "${modules}" key)
    string(MD5 id "${key}")
    if(NOT id IN_LIST keys)
      list(APPEND keys ${id})
      set(group_${id})
      set(modules_${id} "${modules}")
    endif()
    list(APPEND group_${id} ${target})
  endforeach()

  foreach(id ${keys})
    zembrax_pch_headers("${modules_${id}}" headers)
    set(group ${group_${id}})
    while(group)
      zembrax_pch_split("${group}" owner users group)
      if(NOT owner)
        break()  # libraries that link one another in a cycle: none can build the header first
      endif()
      set(units 0)
      foreach(target ${owner} ${users})
        math(EXPR units "${units} + ${units_${target}}")
      endforeach()
      if(units LESS ZEMBRAX_PCH_MIN_UNITS)
        continue()
      endif()
      message(VERBOSE "Precompiled header of ${owner} (${units} files): ${users}")
      target_precompile_headers(${owner} PRIVATE ${headers})
      foreach(target ${users})
        target_precompile_headers(${target} REUSE_FROM ${owner})
      endforeach()
      foreach(target ${owner} ${users})
        # A header the compiler finds unfit and silently parses again stops a -Werror build.
        target_compile_options(${target} PRIVATE -Winvalid-pch)
        get_target_property(type ${target} TYPE)
        if(moc_${target} AND type STREQUAL "EXECUTABLE")
          set_source_files_properties(${moc_${target}} TARGET_DIRECTORY ${target}
                                      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
      endforeach()
    endwhile()
  endforeach()
endfunction()
