// Every language text of the program: its key in a language file and its built-in Polish text,
// in the order in which a language file is read. Used as an X-macro: X(key, builtinText).
#pragma once

// clang-format off
#define ZEMBRAX_LANGUAGE_TEXTS(X) \
    X(str_ready, "Gotowy") \
    X(str_find, "Wpisz poniżej tekst do wyszukiwania : ") \
    X(table_name, "Nazwa") \
    X(table_size, "Rozmiar") \
    X(table_engine, "Źródło") \
    X(table_cat, "Kategoria") \
    X(table_date, "Data") \
    X(table_seeds, "Seedów") \
    X(table_peers, "Peerów") \
    X(btn_find, "Szukaj") \
    X(btn_stop, "Zatrzymaj") \
    X(btn_close, "Zamknij") \
    X(btn_exit, "Zakończ") \
    X(menu_file, "Plik") \
    X(menu_new_torrent_file, "Utwórz nowy plik .torrent") \
    X(menu_open_torrent_file, "Otwórz istniejący plik .torrent") \
    X(menu_save_list, "Zapisz aktualną listę do pliku") \
    X(menu_open_list, "Wczytaj listę z pliku") \
    X(menu_close, "Zakończ") \
    X(menu_edycja, "Edycja") \
    X(menu_history, "Historia wyszukiwania") \
    X(menu_options2, "Opcje") \
    X(menu_options, "Ustawienia") \
    X(menu_help, "Pomoc") \
    X(menu_topics, "Tematy pomocy") \
    X(menu_faq, "Najczęściej zadawane pytania") \
    X(menu_update, "Sprawdź czy jest aktualizacja") \
    X(menu_www, "Strona programu") \
    X(menu_forum, "Forum programu") \
    X(menu_about, "O programie") \
    X(cat_filmy, "Filmy") \
    X(cat_seriale, "Seriale") \
    X(cat_muzyka, "Muzyka") \
    X(cat_gry, "Gry") \
    X(cat_programy, "Programy") \
    X(cat_anime, "Anime") \
    X(cat_rozne, "Różne") \
    X(cat_ebook, "E - book") \
    X(cat_gsm, "GSM") \
    X(cat_xxx, "XXX") \
    X(cat_zdjecia, "Zdjęcia") \
    X(str_minimum_seeds, "Minimalna liczba seedów") \
    X(str_minimum_peers, "Minimalna liczba peerów") \
    X(str_filesize, "Rozmiar pliku") \
    X(str_chars, "= > lub <") \
    X(str_filesize_help, "rozmiar; np. 2.40 MB") \
    X(str_blacklist, "Czarna lista słów (oddzielaj średnikiem) :") \
    X(str_searchmethod1, "Pokaż wszystkie wyniki, które otrzymasz od wyszukiwarki") \
    X(str_searchmethod2, "Pokaż tylko te, w których wystąpi taki sam ciąg znaków jak wpisany") \
    X(str_searchmethod3, "Pokaż te, w którym będzie którekolwiek z wpisanych słów") \
    X(popup_default_program, "Otwórz w domyślnym programie") \
    X(popup_desctiption, "Szczegółowy opis") \
    X(popup_download, "Ściągnij plik .torrent") \
    X(popup_content, "Zawartość pliku .torrent") \
    X(popup_copy_name, "Kopiuj nazwę") \
    X(popup_copy_page, "Kopiuj adres strony") \
    X(popup_copy_torrent, "Kopiuj adres pliku .torrent") \
    X(copy_links_failed, "Nie znaleziono adresu pliku .torrent dla %d z %d wyników") \
    X(popup_refresh_search, "Odśwież wyszukiwanie") \
    X(btn_show_main, "Pokaż program") \
    X(str_search_in_results, "Wyszukiwanie w wynikach :") \
    X(def_search_str, "<Wyrazy do wyszukiwania w wynikach>") \
    X(def_search_str2, "<Podaj wyrazy do wyszukania na stronach torrent>") \
    X(str_working, "Trwa wyszukiwanie . . .") \
    X(str_stop, "Wyszukiwanie zakończone. Nic nie znaleziono ...") \
    X(str_search_stop, "Wyszukiwanie zakończone") \
    X(str_search, "Wyszukiwanie ...") \
    X(str_search_end_count, "Zakończone : ") \
    X(str_result_count, "Liczba wyników : ") \
    X(str_new_search, "Nowe wyszukiwanie") \
    X(str_noengines, "Nie można rozpocząć wyszukiwania. Zaznacz w opcjach conajmniej jedną wyszukiwarkę") \
    X(str_empty_answer, "pusta odpowiedź") \
    X(str_page_too_large, "strona większa niż 64 MiB") \
    X(str_system_language, "Język Twojego systemu ") \
    X(error_io, "Błąd I/O") \
    X(engines_notused, "Nie używana") \
    X(engines_finished, "Zakończone") \
    X(engines_searching, "Wyszukiwanie ...") \
    X(panels_searching, "Wyszukiwanie") \
    X(panels_options, "Opcje wyszukiwania") \
    X(panels_categories, "Kategorie wyszukiwania") \
    X(str_hide_history, "Ukryj wyniki z historii") \
    X(hint_name, "Nazwa") \
    X(hint_size, "Rozmiar") \
    X(hint_source, "Źródło") \
    X(hint_category, "Kategoria") \
    X(hint_date, "Data dodania") \
    X(hint_seeds, "Liczba seedów") \
    X(hint_peers, "Liczba peerów") \
    X(hint_history, "W historii:") \
    X(info_complete, "Wyszukiwanie zakończone") \
    X(info_text1, "Zostało zakończone wyszukiwanie przy użyciu słowa %s") \
    X(info_text2, "Znaleziono %d wyników pasujących do zadanych kryteriów.") \
    X(function_parse, "Funkcja \"Parse\" nie istnieje w bibliotece %s") \
    X(function_searchurl, "Funkcja \"SearchUrl\" nie istnieje w bibliotece %s") \
    X(function_enginename, "Funkcja \"EngineName\" nie istnieje w bibliotece %s") \
    X(searching_error, "Nie można pobrać wyników z <a href:=\"%s\">%s</a>") \
    X(file_cannot_download, "Nie można ściągnąć pliku") \
    X(file_cannot_connect, "Nie można się połączyć z serwerem") \
    X(file_exists, "Plik %s już istnieje.") \
    X(file_replace, "Plik %s już istnieje. Czy chcesz go zastąpić?") \
    X(file_cannot_save, "Nie można zapisać pliku %s") \
    X(error_damaged_list, "Plik \"%s\" jest uszkodzony. Wczytano tylko część wyników.") \
    X(list_rows_left_out, "Zapisano tylko pierwsze %d wyników: więcej plik nie pomieści.") \
    X(info_error_update, "Błąd przy próbie pobrania informacji o aktualizacji ...") \
    X(info_update_stalled, "Nie udało się zainstalować aktualizacji; pobrane pliki czekają w folderze %s") \
    X(info_error_info, "Błąd przy próbie pobrania informacji ...") \
    X(torrent_downloaded_url, "Pobrano adres pliku torrent ...") \
    X(torrent_downloading_url, "Pobieranie adresu dla pliku torrent ...") \
    X(torrent_url_not_found, "Nie znaleziono adresu pliku torrent") \
    X(torrent_url_failed, "Nie można pobrać adresu pliku torrent: %s") \
    X(info_kompilacja, "Skompilowano") \
    X(info_wersja, "Wersja") \
    X(info_autor, "Autor") \
    X(info_logo, "Logo programu") \
    X(info_serwery, "Serwery") \
    X(info_thanks, "Podziękowania dla betatesterów programu") \
    X(history_str, "<B>%s</B><BR>Ostatnio: <I><B>%s</i></B>, a w sumie <I><B>%s</I></B>  razy") \
    X(history_delete_text, "Czy na pewno chcesz usunąć całą historię wyszukiwań?") \
    X(history_delete_caption, "Usuń historię") \
    X(popup_search_again, "Wyszukaj ponownie") \
    X(popup_delete, "Usuń") \
    X(popup_delete_all, "Usuń wszystko") \
    X(tab_glowne, "Główne") \
    X(tab_content, "Zawartość") \
    X(str_oryginal, "Oryginalna nazwa :") \
    X(str_size, "Całkowity rozmiar :") \
    X(str_sha1, "SHA1 :") \
    X(str_date, "Data utworzenia :") \
    X(str_tracker, "Tracker :") \
    X(str_seeds1, "Liczba seedów :") \
    X(str_peers1, "Liczba peerów :") \
    X(str_comments, "Komentarz :") \
    X(btn_save_file, "Zapisz plik") \
    X(torrent_unknown_file, "To nie jest prawidłowy plik torrent. Być może strona z której go pobrałeś jest teraz nieczynna") \
    X(str_bytes, "bajtów") \
    X(str_click_here, "<-- kliknij") \
    X(str_check, "Sprawdzanie aktualnej liczby seedów / peerów ...") \
    X(str_check_tracker, "Sprawdzanie statusu trackera ...") \
    X(torrent_exists_server, "Plik nie istnieje na trackerze!") \
    X(torrent_error_server, "Błąd podczas próby połączenia lub pobierania statusu trackera") \
    X(torrent_scraple_error, "Ten tracker nie pozwala na sprawdzanie stanu torrenta") \
    X(tracker_status, "Tracker jest aktualinie") \
    X(str_timeout, "Przekroczono czas oczekiwania") \
    X(btn_add, "Dodaj :") \
    X(btn_delete, "Usuń") \
    X(btn_getlist, "Pobierz listę") \
    X(trackers_caption, "Alternatywne trackery") \
    X(engine_Author, "Autor wtyczki :") \
    X(engine_version, "Wersja wtyczki :") \
    X(engine_url, "Adres wyszukiwarki :") \
    X(engine_register_url, "Adres strony rejestracji :") \
    X(engine_info, "Informacje od autora :") \
    X(op_selected_engines, "Zaznaczone wyszukiwarki :") \
    X(op_del_confirm, "Czy na pewno chcesz usunąć wtyczkę %s? Korzystanie z niej nie będzie już możliwe!") \
    X(op_del_confirm_caption, "Usunięcie wyszukiwarki") \
    X(op_del_error, "Nie można usunąć wtyczki.") \
    X(str_welcome, "Witaj w konfiguracji programu") \
    X(str_welcome_info, "Po lewej stronie znajduje się menu, z którego możesz wybrać co chcesz ustawić. Każde menu dotyczy osobnej grupy opcji w programie.") \
    X(str_def_dir, "Domyślny folder zapisu plików *.torrent :") \
    X(str_def_dir_info, "Pozostaw pole puste, aby móc przy zapisie wybrać folder docelowy.") \
    X(str_official_webpage, "Oficjalna strona programu") \
    X(menu_1, "Program") \
    X(menu_2, "Język") \
    X(menu_3, "Przeźroczystość") \
    X(menu_5, "Wyszukiwanie") \
    X(menu_6, "Kolorowanie") \
    X(menu_7, "Podpowiedzi") \
    X(menu_8, "Aktualizacje") \
    X(str_language, "Język programu") \
    X(str_select_language, "Obok masz możliwość wybrania języka programu. Dzięki temu program będzie łatwiejszy w obsłudze, jeżeli nie znasz za dobrze języka polskiego.") \
    X(btn_select_language, "Uaktywnij wybrany język") \
    X(str_transparent, " Przeźroczystość (tylko Win 2000 i wyżej) ") \
    X(str_use_transparency, "Używaj przeźroczystości (może spowolnić pracę programu)") \
    X(str_transparency_level, "Poziom przeźroczystości :") \
    X(str_transparency_info, "Dzięki temu narzędziu będziesz miał możliwość ustawienia, żeby cały program był przezroczysty, lub tylko jego okno główne. Opcja działa tylko na windowsach 2000 i powyżej.") \
    X(str_engines_count, "Liczba wyszukiwarek :") \
    X(btn_all_engines, "Wszystkie") \
    X(btn_none_engines, "Żadne") \
    X(str_show_info, "Po zakończeniu wyszukiwania pokaż dymek z informacją o wynikach") \
    X(font_results, "Czcionka wyników") \
    X(font_bg_Color, "Tło wyników") \
    X(font_preview, "Podgląd kolorowania") \
    X(font_good, "Dobra prędkość :") \
    X(font_bad, "Zerowa prędkość :") \
    X(font_very_bad, "Tylko peery :") \
    X(font_start, "Rozpoczynające :") \
    X(font_przepl, "Przeplatające :") \
    X(str_use_hint, "Używaj podpowiedzi") \
    X(str_hint_count, "Ilość pobieranych podpowiedzi :") \
    X(str_hint_hint, "Dzięki wykorzystaniu podpowiedzi, wystarczy że wpiszesz w pole wyszukiwania pierwsze litery poszukiwanego wyrazu, a program poszuka w swojej bazie danych słów, zaczynających się na dane znaki, a które zostały wcześniej wyszukiwane przez innego użytkownika programu.") \
    X(btn_check_now, "Sprawdź teraz") \
    X(btn_browse, "Przeglądaj aktualizacje") \
    X(str_check_auto, "Sprawdzaj automatycznie przy starcie programu") \
    X(str_check_planner, "Sprawdzaj aktualizację automatycznie co") \
    X(str_minutes, "minut") \
    X(str_auto_info, "Aktualizacja będzie sprawdzana co x minut, jeżeli jest zaznaczone \"Sprawdzaj automatycznie przy starcie programu\". Min: 1, max: 59.") \
    X(str_check_info, "Dzięki aktualizacjom będziesz miał zawsze najnowsza wersję programu") \
    X(str_update, "Aktualizaja") \
    X(str_noupdate, "Nie ma nowych aktualizacji") \
    X(str_select_all, "Zaznacz wszystkie") \
    X(str_select_none, "Odznacz wszystkie") \
    X(new_welcome, "Witaj w kreatorze tworzenia nowego pliku .torrent") \
    X(btn_cancel, "Anuluj") \
    X(new_welcome_info, "Ten kreator pomoże Ci w utworzeniu nowego pliku .torrent") \
    X(new_click_next, "Naciśnij przycisk \"Dalej\" aby rozpocząć tworzenie torrenta") \
    X(btn_next, "Dalej") \
    X(btn_prev, "Wstecz") \
    X(new_caption, "Kreator tworzenia pliku .torrent") \
    X(new_str_filename, "Nazwa pliku lub ścieżka :") \
    X(btn_File, "Plik") \
    X(btn_Folder, "Folder") \
    X(new_create_one, "Utwórz 1 plik torrent dla całej zawatości katalogu") \
    X(new_create_many, "Utwórz osobne pliki torrent dla każdego elementu katalogu") \
    X(new_tracker, "Tracker :") \
    X(new_many_trackers, "Dołącz listę alternatywnych trackerów") \
    X(new_comments, "Komentarz do torrenta :") \
    X(new_segment_size, "Wielkość części pliku :") \
    X(new_segment_automatic, "Automatycznie (zalecane)") \
    X(new_segment_selected, "Wybrana wielkość :") \
    X(btn_show_trackers, "Pokaż listę") \
    X(new_end, "Dziękujemy za korzystanie z kreatora") \
    X(new_progress, "Postęp :") \
    X(new_abort, "Tworzenie torrenta zostało przerwane prez użytkownika") \
    X(new_please_select, "Musisz wybrać tracker, którego ma używać ten torrent") \
    X(new_please_name, "Proszę podać nazwę pliku lub katalogu") \
    X(new_hashing, "Hashowanie : ") \
    X(new_select_file, "Musisz wybrać plik lub folder, który chcesz dodać do pliku .torrent") \
    X(btn_create, "Utwórz") \
    X(new_read_error, "Nie można odczytać pliku %s") \
    X(batch_progress, "Pobieranie %s z %s ...") \
    X(batch_stop, "Zatrzymaj pobieranie") \
    X(batch_stopped, "Pobieranie przerwano.") \
    X(batch_saved, "Zapisane pliki .torrent: %s z %s") \
    X(batch_folder, "Folder: %s") \
    X(batch_failed, "Nie udało się pobrać:") \
    X(batch_failed_more, "Pozostałe nieudane: %s") \
    X(batch_open_files, "Czy otworzyć w domyślnym programie wszystkie zaznaczone pliki .torrent (%s)?") \
    X(batch_open_pages, "Czy otworzyć w przeglądarce wszystkie zaznaczone strony (%s)?")
// clang-format on
