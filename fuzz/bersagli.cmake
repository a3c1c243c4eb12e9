# The fuzz targets, one per reader of outside bytes: for each, the program sources its entry
# point fuzz/fuzz_<name>.cpp needs and the folders of inputs it replays. Shared by the fuzz
# build (fuzz/CMakeLists.txt), which compiles those sources for libFuzzer, and the normal
# build's replay tests (tests/CMakeLists.txt), which take them from the program's libraries:
# both replay the same inputs.
get_filename_component(radiceVelumbo ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

set(bersagliFuzz scheda ini wav wmf icona pacchetto recupero)

set(scheda_sorgenti
    model/lettorescheda.cpp model/formatoscheda.cpp model/codificatesto.cpp model/errorifile.cpp
    model/testatascheda.cpp model/caricamentoscheda.cpp model/percorsiimmagine.cpp
    formati/percorsi.cpp formati/testo1252.cpp formati/rifiutoimmagine.cpp)
set(scheda_corpus data/Schede tests/data/schede fuzz/corpus/scheda)
# Seconds of fuzzing in CI; the card, the richest reader, gets the most.
set(scheda_secondi 60)

set(ini_sorgenti
    model/impostazioni.cpp formati/valoriini.cpp formati/wrini.cpp formati/fileini.cpp formati/scritturaintera.cpp formati/percorsi.cpp formati/testo1252.cpp)
set(ini_corpus fuzz/corpus/ini)
set(ini_secondi 20)

set(wav_sorgenti formati/suoni.cpp aspetto/risorse.cpp)
set(wav_corpus resources/sounds fuzz/corpus/wav)
set(wav_secondi 20)

set(wmf_sorgenti formati/metafilewmf.cpp formati/gestorewmf.cpp formati/testo1252.cpp)
set(wmf_corpus tests/data/wmf fuzz/corpus/wmf)
set(wmf_secondi 20)
# A picture that holds the program for long is a finding: no input may take seconds.
set(wmf_timeout 3)

set(icona_sorgenti
    iconeditor/fileicona.cpp aspetto/scalaimmagine.cpp formati/immaginetroncata.cpp formati/scritturaintera.cpp
    formati/esamelettura.cpp formati/rifiutoimmagine.cpp model/errorifile.cpp)
set(icona_corpus tests/data/icone fuzz/corpus/icona)
set(icona_secondi 20)
set(icona_timeout 3)
# The program's library that holds a target's sources, for the replay in the normal build.
set(icona_libreria velumbo_iconeditor)

set(pacchetto_sorgenti
    pacchetto/archiviozip.cpp pacchetto/pacchettoscheda.cpp
    model/lettorescheda.cpp model/formatoscheda.cpp model/codificatesto.cpp model/errorifile.cpp
    model/testatascheda.cpp model/percorsiimmagine.cpp model/maschereimmagini.cpp
    formati/percorsi.cpp piattaforma/percorsolibero.cpp formati/testo1252.cpp)
set(pacchetto_corpus fuzz/corpus/pacchetto)
set(pacchetto_secondi 30)
set(pacchetto_libreria velumbo_pacchetto)
# Read with libzip, found through pkg-config as the program's build finds it.
set(pacchetto_zip ON)

set(recupero_sorgenti model/descrizionerecupero.cpp)
set(recupero_corpus fuzz/corpus/recupero)
set(recupero_secondi 20)

foreach(bersaglio ${bersagliFuzz})
    list(TRANSFORM ${bersaglio}_sorgenti PREPEND ${radiceVelumbo}/src/)
    list(TRANSFORM ${bersaglio}_corpus PREPEND ${radiceVelumbo}/)
endforeach()

# An executable made of the fuzz target's entry point, the program sources it needs and the
# extra sources given after the target's name.
function(velumbo_fuzz eseguibile bersaglio)
    add_executable(${eseguibile} ${radiceVelumbo}/fuzz/fuzz_${bersaglio}.cpp ${${bersaglio}_sorgenti} ${ARGN})
    target_include_directories(${eseguibile} PRIVATE ${radiceVelumbo}/src)
    # The sample content, where the sample cards' pictures are found.
    target_compile_definitions(${eseguibile} PRIVATE VELUMBO_DATI="${radiceVelumbo}/data" VELUMBO_VERSIONE="fuzz")
    target_link_libraries(${eseguibile} PRIVATE Qt6::Core Qt6::Gui)
    if(${bersaglio}_zip)
        find_package(PkgConfig REQUIRED)
        pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
        target_link_libraries(${eseguibile} PRIVATE PkgConfig::LIBZIP)
    endif()
endfunction()
