[Document]
Headline=Demo serie
From board=1
To board=12
Board 01=akkfhlnapeehlfkemkeocapchn
Board 02=ndhcclafpmaokhaepkfjhjecjl
Board 03=lbedplijpcbjggbpdchfbhalik
Board 04=alceipfefjeeinpgicmohdogll
Board 05=lepaaifolhmgedgpniekeipggg
Board 06=chppanjhkcfhbdailbcmikljfn
Board 07=odpcngegakieepoeelnmkgnjha
Board 08=debchkbhcjoommmkjbpjoaefoh
Board 09=kmgpeoaphahkbbepkkbggldfah
Board 10=onbldadghdgkmacnihinkegfhl
Board 11=hclpbpffklehiiccpjeldcdbje
Board 12=pcmglfhlbccfgooihlfpeaiedi
